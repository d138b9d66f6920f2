#pragma once

#include "game/hub/states.h"

// Stretches of play that many journeys and the tour share.
namespace drive {

class Player;

/// From the splash or any lobby page to the listening menu, declining what comes up on the way.
void ReachMenu(Player& player);

/// Opens a screen as its button would, for those that have none.
void Enter(Player& player, game::CurrentScene screen);

/// The same for one page of the information, quest or titles screen.
void Enter(Player& player, game::CurrentScene screen, game::Page page);

/// Puts the current screen's list at a position, or as near to it as it goes, and lets its words settle.
void PlaceList(Player& player, float position);

}  // namespace drive
