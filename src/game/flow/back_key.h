#pragma once

namespace game {

class GameManager;

/// The back key has gone down: closes the box, or goes one step toward the menu, or there asks to quit.
void BackButton(GameManager& hub);

}  // namespace game
