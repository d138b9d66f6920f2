#pragma once

#include "engine/core/routine.h"
#include "game/table/card_table.h"

namespace game {

/// Four hands for the chosen room. The player's recent games decide whether they favour a seat.
Hands ShuffleHands(GameManager& hub);

/// Hands the cards out from `deck`, one a frame, and gives each its own object.
engine::Routine Deal(GameManager& hub, CardTable& table, engine::Object& deck, Hands hands);

}  // namespace game
