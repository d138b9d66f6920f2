#pragma once

#include "game/hub/states.h"

// Stretches of play that many journeys and the tour share.
namespace drive {

class Player;

/// From the splash or any lobby page to the listening menu, declining what comes up on the way.
void ReachMenu(Player& player);

/// Opens a screen as its button would, for those that have none.
void Enter(Player& player, game::CurrentScene screen);

}  // namespace drive
