/*
 * Random hands are emptied step by step to show that IndexedHand::Remove leaves the same index as
 * building one from the remaining cards.
 */
#include "rules/indexed_hand.h"

#include <gtest/gtest.h>

#include "card_support/card_text.h"
#include "rules/deal.h"
#include "rules/seeded_random.h"

namespace rules {
namespace {

TEST(IndexedHand, AfterLosingCardsEqualsAFreshIndexOfTheRest) {
    SeededRandom random(1);
    for (int deal = 0; deal < 500; ++deal) {
        for (const Hand& dealt : DealHands(random, HandOrder::South)) {
            IndexedHand hand(SortedByValue(dealt));
            while (hand.size() > 0) {
                // Both draws may hit the same position, in which case one card leaves.
                const Positions leaving = At(random.Range(0, hand.size())) | At(random.Range(0, hand.size()));
                // The rest must be read before Remove, while the positions still refer to the old
                // hand.
                const Hand rest = hand.Cards(hand.All() & ~leaving);
                hand.Remove(leaving);
                ASSERT_TRUE(hand == IndexedHand(rest)) << Text(dealt) << " down to " << Text(rest);
            }
        }
    }
}

}  // namespace
}  // namespace rules
