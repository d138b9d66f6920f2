/*
 * Deals through a fresh shuffler each time and checks that South's hand changes with the clock or
 * the first seed, and otherwise repeats.
 */
#include "game/table/shuffler.h"

#include <gtest/gtest.h>

#include "drive/player.h"
#include "drive/steps.h"
#include "rules/card_text.h"

namespace game {
namespace {

std::string NextHand(drive::Player& player) {
    return rules::Text(Shuffler(player.Hub()).ShuffleHands()[rules::HandOrder::South]);
}

TEST(Shuffler, TheClockAndTheFirstSeedDecideADeal) {
    drive::Player player({.seed = 1});
    drive::ReachMenu(player);
    const std::string hand = NextHand(player);
    EXPECT_EQ(NextHand(player), hand) << "the draws in between do not count";

    const std::uint32_t drawSeed = Shuffler(player.Hub()).DrawCardsSimulation();
    player.Clock().Advance(0.5);
    // Half a second makes 5,000,000 steps of 100 nanoseconds. The unsigned difference holds even
    // if the seed wraps around in between.
    EXPECT_EQ(Shuffler(player.Hub()).DrawCardsSimulation() - drawSeed, 5'000'000U);
    EXPECT_NE(NextHand(player), hand);

    drive::Player other({.seed = 2});
    drive::ReachMenu(other);
    EXPECT_NE(NextHand(other), hand);
}

}  // namespace
}  // namespace game
