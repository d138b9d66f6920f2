/*
 * Sets up a table with East to move, lets AISimulation take one turn on a fixed draw, and compares
 * the resulting table, next seat and points with expected ones. Draws 49 and 50 lie on either side
 * of an even chance, so each position shows both outcomes.
 */
#include "computer/simulated_table.h"

#include <gtest/gtest.h>

#include "card_support/fixed_draw.h"
#include "east_to_move.h"

namespace computer {
namespace {

using namespace rules;

SimulatedTable AfterOneTurn(const char* table, const char* hand, int draw) {
    SimulatedTable simulated(EastToMove{table, hand, "3b 2c 2d", "3c 4c", "3d"}.Round());
    FixedDraw random(draw);
    CandidateList scratch;
    simulated.AISimulation(random, scratch);
    return simulated;
}

TEST(SimulatedTable, HalfOfAllTurnsMakeTheObviousPlay) {
    const struct {
        const char* table;
        const char* hand;
        const char* obvious;
        const char* last;
    } cases[] = {
        {"5a", "4a 7a 9a Ka", "7a", "Ka"},
        {"lead", "4a 5a 6a 7a 8b 9a Ka", "4a 5a 6a 7a 8b", "Ka"},
        {"6a 6b", "3a 4a 5a 9a 9b Aa 2a", "3a 4a 5a Aa 2a", "3a 4a 5a Aa 2a"},
        {"4a 4b 4d 5a 5b", "7a 7b 7c 9a 9b 9c", "7a 7b 9a 9b 9c", "7b 7c 9a 9b 9c"},
        {"Ka", "4a 7a", "Ka", "Ka"},
    };
    // In the last row East cannot beat the king and passes: the table keeps its card under either
    // draw, yet the turn still moves on to North.
    for (const auto& c : cases) {
        EXPECT_EQ(AfterOneTurn(c.table, c.hand, 49).View().table, TableOf(c.obvious)) << c.hand;
        EXPECT_EQ(AfterOneTurn(c.table, c.hand, 50).View().table, TableOf(c.last)) << c.hand;
        EXPECT_EQ(AfterOneTurn(c.table, c.hand, 50).SeatToMove(), HandOrder::North) << c.hand;
    }
}

TEST(SimulatedTable, ScoresAFinishedRoundLikeTheSettlement) {
    // East goes out with its only card while North holds three cards, West two and South one.
    // North's count fourfold and the whole is doubled, so North loses 24 and East collects (12 + 2
    // + 1) * 2 = 30.
    const SimulatedTable table = AfterOneTurn("Ka", "2a", 0);
    ASSERT_TRUE(table.Finished());
    EXPECT_EQ(table.NetPoints(HandOrder::North), -3 * 4 * 2);
    EXPECT_EQ(table.NetPoints(HandOrder::East), (3 * 4 + 2 + 1) * 2);
}

}  // namespace
}  // namespace computer
