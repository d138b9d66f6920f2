#pragma once

namespace game {

class GameManager;

/// Makes every component of the game known to the scene files, and loads the first scene.
void StartGame(GameManager& hub);

}  // namespace game
