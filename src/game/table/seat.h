#pragma once

#include "game/table/cards.h"
#include "game/table/seat_plate.h"
#include "game/table/table_area.h"

namespace engine {
class AudioSource;
}

namespace game {

/// One of the four places at the table.
struct Seat {
    SeatPlate plate;
    /// Where its plays land.
    TableArea area;
    /// The parent of the cards that it holds.
    engine::Object& holder;
    engine::AudioSource& audioPlayer;
    /// An object for each card that it holds.
    CardList cards;

    /// A computer seat's coins, and its voice from 1 to 4. The player's are in the record and the settings.
    double currency = 0;
    int voiceIndex = 1;
};

}  // namespace game
