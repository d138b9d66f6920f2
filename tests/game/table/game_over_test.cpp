/*
 * Tests the rules for the end of a game on plain values, without an engine: which boxes follow one
 * another while the player keeps answering no, and how many zone points a change of balance earns.
 */
#include <gtest/gtest.h>

#include "game/table/game_over/decisions.h"
#include "game/table/game_over/settlement.h"
#include "record/rooms.h"

namespace game {
namespace {

using namespace decisions;

TEST(Decisions, EveryChainOfNoEndsByLeaving) {
    const double top = record::Room(280).condition;
    // In room 1 the cases straddle 5,000, below which a side is broke, and 50,000, which opens the
    // next room. Nothing lies above room 280, so even 1e300 coins bring no offer to move up.
    const std::vector<std::pair<TableStanding, std::vector<Decision>>> cases = {
        {{true, 1, 49'999, 5000}, {kRaise, kAgain}},
        {{true, 1, 50'000, 5000}, {kRaise, kMoveUp, kAgain}},
        {{true, 1, 49'999, 4999}, {kYouBrokeAnOpponent, kNewOpponents}},
        {{true, 1, 50'000, 4999}, {kYouBrokeAnOpponent, kMoveUpFromBrokenTable, kNewOpponents}},
        {{false, 1, 4999, 0}, {kBroke}},
        {{false, 1, 5000, 4999}, {kOpponentIsBroke, kNewOpponents}},
        {{false, 1, 5000, 5000}, {kAgainAfterLoss}},
        {{false, 1, 5000, 5000, true}, {kRaiseAfterLoss, kAgain}},
        {{false, 1, 50'000, 5000, true}, {kMoveUp, kAgain}},
        {{false, 279, top, top}, {kMoveUp, kAgain}},
        {{false, 280, 1e300, top}, {kAgainAfterLoss}},
    };
    for (int index = 0; const auto& [standing, expected] : cases) {
        std::vector<Decision> chain;
        // The cap of nine turns an endless chain into a failed comparison instead of a hang.
        for (std::optional box = FirstDecision(standing); box && chain.size() < 9;
             box = AfterNo(box->kind, standing)) {
            chain.push_back(*box);
        }
        EXPECT_EQ(chain, expected) << "case " << index++;
    }
}

TEST(ZoneScore, GrowsByTenThousandForEachTenfoldAtAnyBalance) {
    for (const double coins : {3e4, 3e36, 3e37, 3e38, 3e200})
        EXPECT_NEAR(ZoneScore(coins, coins * 10), 10'000, 0.01) << coins;
    // Growth within a tenfold is not logarithmic: a logarithm would give about 669 here, not 500.
    EXPECT_NEAR(ZoneScore(30'000, 35'000), 500, 1e-6);
    EXPECT_NEAR(ZoneScore(0, 50), 15'000, 1e-6);
}

}  // namespace
}  // namespace game
