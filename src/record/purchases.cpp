/*
 * Tracks which diamond pack is offered, what bonus a purchase earns and when timed items end. The
 * bonus follows from buyTime, which NotePayment sets and ExpireItems clears, so WithPurchaseBonus
 * must be asked before the payment is noted.
 */
#include "record/purchases.h"

namespace record {
namespace {

constexpr int kPacks = kDiamondPacks.size();

void Expire(Timestamp& end, Timestamp now) {
    // The test for above 0 spares kForGood, which is negative.
    if (end > 0 && end <= now) end = 0;
}

}  // namespace

int OfferedPack(const GameSave& save) {
    return save.lastPurchase >= 0 && save.lastPurchase < kPacks ? save.lastPurchase : 0;
}

bool UpdateLastPurchase(GameSave& save, int pack) {
    if (pack != OfferedPack(save)) return false;
    // The last pack wraps round to the first: (4 + 1) % 5 is 0.
    save.lastPurchase = (pack + 1) % kPacks;
    return true;
}

int WithPurchaseBonus(const GameSave& save, int diamonds) {
    // For 200 diamonds this gives 400, and the daily bonus below gives 240.
    if (save.buyTime == kNeverBought) return diamonds * 2;
    if (save.buyTime == 0) return static_cast<int>(static_cast<float>(diamonds) * kDailyBonus);
    return diamonds;
}

void NotePayment(GameSave& save, Timestamp now) {
    save.removeAds = kForGood;
    save.buyTime = LocalMidnight(now, 1);
}

void ExpireItems(GameSave& save, Timestamp now) {
    Expire(save.expDoubleTime, now);
    Expire(save.removeCommision, now);
    // kNeverBought is a small positive number, so Expire would take it for a past time and end the
    // first-purchase bonus.
    if (save.buyTime == kNeverBought) {
        Expire(save.removeAds, now);
        return;
    }
    // A player who has paid keeps a running ad-free period for good.
    if (save.removeAds > 0) save.removeAds = kForGood;
    Expire(save.buyTime, now);
}

}  // namespace record
