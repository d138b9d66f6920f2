#pragma once

#include <array>
#include <string_view>

#include "record/game_save.h"

namespace record {

/// Something that the store sells for diamonds.
struct StoreItem {
    std::string_view name;
    int price = 0;
    /// The end of a timed item and the days by which it moves; null for an item of raises.
    Timestamp GameSave::*end = nullptr;
    int days = 0;
    int raises = 0;
};

inline constexpr std::array<StoreItem, 6> kStoreItems{{
    {.name = "Item_1", .price = 10, .end = &GameSave::expDoubleTime, .days = 1},
    {.name = "Item_2", .price = 350, .end = &GameSave::removeCommision, .days = 7},
    {.name = "Item_3", .price = 1000, .end = &GameSave::removeCommision, .days = 30},
    {.name = "Item_4", .price = 350, .end = &GameSave::removeAds, .days = 7},
    {.name = "Item_5", .price = 1000, .end = &GameSave::removeAds, .days = 30},
    {.name = "Item_6", .price = 100, .raises = 10},
}};

/// Whether the player already has what the item gives, with no end to it.
bool OwnsForGood(const GameSave& save, const StoreItem& item);

/// Gives the item without charging for it. Days are added to those that are left.
void GrantItem(GameSave& save, const StoreItem& item, Timestamp now);

}  // namespace record
