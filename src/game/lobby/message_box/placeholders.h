#pragma once

#include <string>

namespace game {

class GameManager;
struct Message;

/// The message's text with the amounts that its placeholders stand for on the current screen.
std::string FillPlaceholders(const GameManager& hub, const Message& message);

}  // namespace game
