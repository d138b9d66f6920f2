#pragma once

// The screen `CurrentScene::Init`: from logging in, through the player's record, to the menu.
namespace game {

class GameManager;

void StepBootRoad(GameManager& hub);

/// The server has taken the platform's name for the player's on the first start.
void OnPlatformNameTaken(GameManager& hub);

/// The backend's answer to the login. A failure, which the backend has explained, starts it again.
void OnLoginSuccess(GameManager& hub, bool success);

}  // namespace game
