#pragma once

#include <array>
#include <string_view>

#include "record/game_save.h"

// What money buys, and how the timed items run out.
namespace record {

struct DiamondPack {
    /// The product id is the configured prefix followed by this.
    std::string_view suffix;
    int diamonds;
};

/// The packs in the order in which they are offered.
inline constexpr std::array<DiamondPack, 5> kDiamondPacks{{
    {".product.gem.pile", 200},
    {".product.gem.pouch", 650},
    {".product.gem.bag", 3125},
    {".product.gem.box", 8140},
    {".product.gem.crate", 20375},
}};

inline constexpr DiamondPack kSubscription{".product.vip", 200};

/// The factor on the first purchase of a day.
inline constexpr float kDailyBonus = 1.2F;

/// The index in `kDiamondPacks` of the pack that is offered next.
int OfferedPack(const GameSave& save);

/// Moves the offer on to the following pack if `pack` was the one offered; true when it moved.
bool UpdateLastPurchase(GameSave& save, int pack);

/// What a purchase of `diamonds` would credit now: double the first time ever, a fifth more as the first
/// of a day.
int WithPurchaseBonus(const GameSave& save, int diamonds);

/// Notes a payment, which ends advertisements for good and uses up the day's bonus.
void NotePayment(GameSave& save, Timestamp now);

/// Clears the items that have run out, and renews the purchase bonus after midnight. The subscription is
/// left alone, since only the store knows whether it was renewed.
void ExpireItems(GameSave& save, Timestamp now);

}  // namespace record
