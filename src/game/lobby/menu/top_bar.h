#pragma once

#include <string>
#include <string_view>

namespace engine {
class Object;
}

namespace game {

class GameManager;

/// The name as the menu has room for it: its first ten characters, and "..." if there are more.
std::string ShortName(std::string_view name);

/// Fills the personal panel with the player's name, level and progress through that level.
void ShowPlayer(const GameManager& hub, engine::Object& panel);

/// Fills one of the balances, and bounces its icon if asked to.
void ShowBalance(engine::Object& plate, double amount, bool isAnimated);

}  // namespace game
