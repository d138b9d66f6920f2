#pragma once

#include <string_view>

#include "game/lobby/frame/scroll_list.h"

// A horizontal list of cards, three of which show at a time.
namespace game {

inline constexpr float kCardSpacing = 5;

/// Fills an anchor with cards of a prefab, named by their numbers from 1.
void SpawnCards(engine::Object& anchor, std::string_view prefab, int count);

/// How a row of that many cards scrolls: until the last three show.
ScrollOptions CardRow(int cards);

/// Such a list of an anchor's cards.
ScrollList ScrollCards(engine::Object& anchor);

}  // namespace game
