#pragma once

#include <string_view>

#include "server/storage/database.h"

namespace server {

/// A kind of building, whose effect is `baseEffect` at level 0 and grows by as much with each level.
struct Building {
    std::string_view name;
    int baseEffect = 1;
};

/// The most coins that one collection gives.
inline constexpr Building kGoldBox{"gold_box", 5000};
/// The coins that each level of friendship adds to a collection.
inline constexpr Building kGoldMine{"gold_mine", 1000};
/// The most allies.
inline constexpr Building kAllianceHall{"alliance", 5};
/// The most gems that one collection gives.
inline constexpr Building kGemBox{"gem_box", 5};

/// The effect of the building at the level that the account has brought it to.
int BuildingEffect(Database& db, Uid uid, const Building& building);

}  // namespace server
