#pragma once

#include "engine/core/routine.h"
#include "game/table/card_table.h"

namespace game {

/// Hands the cards out from `deck`, one a frame, and gives each its own object.
engine::Routine Deal(GameManager& hub, CardTable& table, engine::Object& deck, Hands hands);

}  // namespace game
