/*
 * Applies store items to a save through the member pointer in the item, without touching the
 * price.
 */
#include "record/store_items.h"

#include <algorithm>

#include "record/currencies.h"

namespace record {

bool OwnsForGood(const GameSave& save, const StoreItem& item) {
    return item.end == &GameSave::removeAds && save.removeAds == kForGood;
}

void GrantItem(GameSave& save, const StoreItem& item, Timestamp now) {
    save.forceBet = AddSaturating(save.forceBet, item.raises);
    // An end still ahead is extended, and a past one or 0 counts from now. Check OwnsForGood
    // first, as max would replace kForGood with a finite end.
    if (item.end) save.*item.end = std::max(save.*item.end, now) + item.days * kSecondsPerDay;
}

}  // namespace record
