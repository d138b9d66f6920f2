#pragma once

namespace game {

class GameManager;

/// One step of the screen `CurrentScene::GameOver`: the banner, the score sheet, the offer of an
/// advertisement, the question of the next game, and the way back to the lobby.
void StepGameOver(GameManager& hub);

}  // namespace game
