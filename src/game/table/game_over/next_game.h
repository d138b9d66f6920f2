#pragma once

// The boxes that follow the score sheet, and what their answers do.
namespace game {

class GameManager;

/// Offers more coins for watching an advertisement. Either answer leads to `State::NextGame`.
void OpenAdOffer(GameManager& hub);

/// Opens the first of the questions that end in another game, another room or the lobby.
void OpenNextGameBox(GameManager& hub);

/// A simpler question after a loss, for a game module that judges by itself whether the next room is open.
void GameOverCheck(GameManager& hub, bool isUnlocked, int coinLevel);

void AddGameOverAnswers(GameManager& hub);

}  // namespace game
