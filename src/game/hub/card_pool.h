#pragma once

namespace game {

/// The pool of the playing cards, and of the cards and rows of the lobby's lists.
inline constexpr const char* kCardPool = "CardSpawner";

}  // namespace game
