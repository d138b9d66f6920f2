#pragma once

#include <string>
#include <vector>

// The screen `CurrentScene::Menu`: its slide-in after the boot, every later entry, and its exit.
namespace game {

class GameManager;

void StepMenu(GameManager& hub);

/// The host's message for the lobby: its text, the right label, the left label and a marker.
/// Anything shorter is no message.
void OnMessageCallBack(GameManager& hub, const std::vector<std::string>& fields);

}  // namespace game
