#pragma once

#include "game/hub/states.h"

namespace game {

class GameManager;

/// Each leaves the current screen for a page of the information, store, quest or titles screen.
void GoToDaily(GameManager& hub, Page page);
void GoToStore(GameManager& hub, Page page);
void GoToQuests(GameManager& hub, Page page);
void GoToTitles(GameManager& hub, Page page);

/// Enters the buttons that only lead to another screen or page in the hub's `routes`.
void AddNavigation(GameManager& hub);

}  // namespace game
