#pragma once

// The screen `CurrentScene::Init`: from logging in, through the player's record, to the menu.
namespace game {

class GameManager;

void StepBootRoad(GameManager& hub);

/// The backend's answer to the login. A failure, which the backend has explained, starts it again.
void OnLoginSuccess(GameManager& hub, bool success);

}  // namespace game
