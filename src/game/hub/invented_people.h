#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/random.h"

// What opponents are made of when there are no other players to show.
namespace game {

class Texts;

using NamePools = std::array<std::vector<std::string>, 4>;

/// In the current language.
NamePools ReadNamePools(const Texts& texts);

/// The id of a special frame one time in three, else of a frame of the level's tier, or of any tier.
std::string DrawFrameId(engine::Random& random, int level, bool anyTier = false);

/// Removes one of the items, of which there must be some.
template <class Item>
Item TakeAny(std::vector<Item>& items, engine::Random& random) {
    const auto chosen = items.begin() + random.Range(0, static_cast<int>(items.size()));
    Item item = std::move(*chosen);
    items.erase(chosen);
    return item;
}

}  // namespace game
