#pragma once

#include <span>

#include "game/hub/invented_people.h"
#include "game/hub/photo_cache.h"
#include "game/table/card_table.h"
#include "vintrel/gamble/players.h"

namespace game {

/// Shows the player's own name, level, picture and frame.
void ShowPlayer(GameManager& hub, SeatPlate& plate);

/// Fills the computer seats with other players' profiles, or with invented people.
class Opponents {
public:
    Opponents(GameManager& hub, CardTable& table);

    /// Gives each computer seat a person, a voice and coins for the chosen room.
    void SeatEverybody(std::span<const vintrel::Friend> randomUsers);
    /// Once per frame.
    void ShowArrivedPictures() { photos_.Update(); }

private:
    void SeatUser(rules::HandOrder order, const vintrel::Friend& user);
    void SeatInvented(rules::HandOrder order, NamePools& pools);
    double DrawBalance();

    GameManager& hub_;
    CardTable& table_;
    engine::Random& random_;
    PhotoCache photos_;
};

}  // namespace game
