/*
 * Pins which plays ListCandidates offers a computer seat, and in what order, for the two styles
 * kRealSeat and kSimulatedSeat. A case gives the hand, the table and the other seats' card count;
 * ExpectLists has Listed join the candidates into one string for each style and compares it with
 * the expected one. A FixedDraw stands in for chance, so results do not vary between runs. Only
 * the last test varies the draw, to count how often a play is withheld.
 */
#include "computer/candidates.h"

#include <gtest/gtest.h>

#include "card_support/card_text.h"
#include "card_support/fixed_draw.h"

namespace computer {
namespace {

using namespace rules;

struct Position {
    const char* hand;
    const char* table;
    int otherHands = kHandSize;  ///< The cards of each of the three other seats.
};

// The default draw of 99 is clamped to the top number of any range that ends at 100 or below.
// Order and repeats in the list stay in the text, and a list without candidates gives an empty
// string.
std::string Listed(const Position& position, const Style& style, int draw = 99) {
    const IndexedHand hand(Cards(position.hand));
    // The third value is the shortest hand at the table, the seat's own included: five cards
    // against 1 give 1.
    const SeatView view{hand, TableOf(position.table), std::min(hand.size(), position.otherHands),
                        position.otherHands};
    FixedDraw random(draw);
    CandidateList list;
    ListCandidates(view, style, random, list);

    std::string text;
    for (const Candidate& candidate : list)
        text += (text.empty() ? "" : ", ") + Text(hand.Cards(candidate.cards));
    return text;
}

struct Case {
    Position position;
    const char* real;
    // Left out, it expects the same list as `real`, which must stay declared before it to be
    // initialized first.
    const char* simulated = real;
};

void ExpectLists(std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.position.hand << " on " << c.position.table << " against "
                                        << c.position.otherHands);
        EXPECT_EQ(Listed(c.position, kRealSeat), c.real);
        EXPECT_EQ(Listed(c.position, kSimulatedSeat), c.simulated);
    }
}

// Every play contains 3a, even where 3b would make the run one suit: 3a 4b 5b 6b 7b is listed, not
// 3b 4b 5b 6b 7b.
TEST(Candidates, OpeningsHoldTheLowestCard) {
    ExpectLists({
        {{"3b 3a 3c 9a 9b Ka", "opening"}, "3a, 3a 3c, 3b 3a, 3b 3a 3c, 3b 3a 3c 9a 9b"},
        {{"3a 3b 9a 9b 9c Aa Ab Ac", "opening"},
         "3a, 3a 3b, 3a 3b 9a 9b 9c",
         "3a, 3a 3b, 3a 3b 9a 9b 9c, 3a 3b Aa Ab Ac"},
        {{"3b 3a 4b 5b 6b 7b Ab 2b", "opening"}, "3a 4b 5b 6b 7b, 3a, 3b 3a, 3a 4b 5b Ab 2b, 3a 4b 5b 6b 2b"},
        {{"3d 3c 3b 3a 8a 9a Ka", "opening"},
         "3a, 3b 3a, 3c 3b 3a, 3d 3c 3b 3a 8a, 3d 3c 3b 3a 9a, 3d 3c 3b 3a Ka"},
    });
}

// A lone 2a stays off the real seat's list until another hand is down to one card, and then it is
// the only lead listed.
TEST(Candidates, FreeLeadsKeepHighCardsUntilTheEnd) {
    ExpectLists({
        {{"4a 4b 9a", "lead"}, "4a 4b, 4a, 4a 4b, 4b, 9a", "4a, 4a 4b, 4b, 4a 4b, 9a"},
        {{"4a 9a Aa 2a", "lead"}, "4a, 9a, Aa", "4a, 9a, Aa, 2a"},
        {{"4a 8a 9a Aa 2a", "lead"}, "4a, 8a, 9a", "4a, 8a, 9a, Aa"},
        {{"4a 8a 9a Aa 2a", "lead", 1}, "2a", "4a, 8a, 9a, Aa, 2a"},
        {{"4a 5a 6a 7a 8b", "lead"}, "4a 5a 6a 7a 8b, 4a, 5a, 6a, 7a, 8b"},
        {{"4a 4b 2a 2b 2c", "lead"},
         "4a 4b, 4a, 4a 4b, 4b, 2a 2b 2c, 4a 4b 2a 2b 2c",
         "4a, 4a 4b, 4b, 4a 4b, 2a 2b, 2a 2b 2c, 4a 4b 2a 2b 2c, 2b 2c, 2a 2b"},
        {{"4a 2a 2b 2c 2d", "lead"},
         "4a, 2a 2b 2c, 2b 2c 2d",
         "4a, 2a 2b, 2a 2b 2c, 4a 2a 2b 2c 2d, 2b 2c, 2a 2b, 2b 2c 2d, 2c 2d, 2b 2c"},
    });
}

// On 8c, 9a and 9b are listed only once the others hold one card. Four fives answer a single for
// the real seat at four cards, but not at five.
TEST(Candidates, SinglesSpareRunsAndPairs) {
    ExpectLists({
        {{"8d 9a", "8c"}, "8d, 9a"},
        {{"8b 9a 9b Ka Kb", "8c"}, "Kb"},
        {{"8b 9a 9b Ka Kb", "8c", 1}, "9a, 9b, Ka, Kb", "Kb"},
        {{"3a 4b 5a Aa 2a", "Ka"}, "2a"},
        {{"3a 4b 5a 6a Aa 2a", "Ka"}, ""},
        {{"5a 5b 5c 5d Ka", "8a", 4}, "Ka"},
        {{"4a 5a 5b 5c 5d", "3a", 4}, "4a, 4a 5a 5b 5c 5d, 5d", "4a, 5d"},
        {{"4a 5a 5b 5c 5d", "3a", 5}, "4a, 5d"},
    });
}

// Equal ranks are decided by the highest suit, so 6d 6b beats 6a 6c. Three queens give Qa Qb and
// Qb Qc, but never Qa Qc.
TEST(Candidates, SetsAreMadeOfNeighbours) {
    ExpectLists({
        {{"6d 6b", "6a 6c"}, "6d 6b"},
        {{"6a 6b", "6c 6d"}, ""},
        {{"Qa Qb Qc Aa Ab", "6a 6b"}, "Qa Qb, Qb Qc", "Qa Qb, Qb Qc, Qa Qb, Qb Qc"},
        {{"4a 9a 9b", "6a 6b"}, "9a 9b"},
        {{"Ka Kb Kc", "6a 6b 6c"}, "Ka Kb Kc"},
        {{"4a Ka Kb Kc", "6a 6b 6c"}, "Ka Kb Kc", ""},
        {{"9a 9b 9c Ja Qa", "6a 6b 6c"}, "9a 9b 9c", "9a 9b 9c, 9a 9b 9c, 9a 9b 9c"},
    });
}

// The last two rows fix the order of runs: 3 to 7 beats A 2 3 4 5, while 2 3 4 5 6 beats T to A.
TEST(Candidates, FiveCardAnswersKeepToTheTablesKind) {
    ExpectLists({
        {{"7b 7a 8a 9c Ta Jc", "7c 8b 9b Tb Jb"}, "7b 8a 9c Ta Jc, 7a 8a 9c Ta Jc"},
        {{"7b 7a 8a 9c Ta Ja", "7c 8b 9b Tb Jb"}, ""},
        {{"Ta Ja Qa Ka Aa", "3b 4b 5b 6b 7c"}, "Ta Ja Qa Ka Aa", "Ta Ja Qa Ka Aa, Ta Ja Qa Ka Aa"},
        {{"7a 7b 7c 9a 9b 9c", "4a 4b 4c 5a 5b"},
         "7a 7b 7c 9a 9b, 7a 7b 7c 9b 9c, 7a 7b 9a 9b 9c, 7b 7c 9a 9b 9c"},
        {{"7a 7b 7c 9a 9b Aa Ab", "4a 4b 4c 5a 5b"}, "7a 7b 7c 9a 9b"},
        {{"9a 9b 9c 9d Ka", "4a 4b 4c 4d 5a"}, "9a 9b 9c 9d Ka"},
        {{"3a 9a 9b 9c 9d", "4a 4b 4c 4d 5a"}, ""},
        {{"Aa Ab Ac Ad 2a", "4a 4b 4c 4d 5a"}, "", "Aa Ab Ac Ad 2a"},
        {{"3a 4a 5a 6a 7a", "Ka Kb Kc Kd 5b"}, "3a 4a 5a 6a 7a"},
        {{"3a 4a 5a 6a 7a Aa", "Ab 2b 3b 4b 5b"}, "3a 4a 5a 6a 7a"},
        {{"3a 4a 5a 6a Aa 2a", "Tb Jb Qb Kb Ab"}, "3a 4a 5a 6a 2a"},
    });
}

TEST(Candidates, BombsWaitUntilSomeHandIsShort) {
    const struct {
        const char* bomb;
        const char* table;
        // The longest other hands, of the 4 and 5 cards tried, at which the bomb is still listed;
        // 0 means at neither.
        int real;
        int simulated;
    } cases[] = {
        {"3a 4a 5a 6a 7a", "Ka Kb", 5, 5},          {"3a 4a 5a Aa 2a", "Ka Kb Kc", 4, 5},
        {"3a 4a 5a 6a 7a", "Ka Kb Kc 9a 9b", 4, 5}, {"5a 5b 5c 5d 9a", "Ka Kb", 4, 5},
        {"5a 5b 5c 5d 9a", "6b 7b 8b 9b Tc", 4, 4}, {"5a 5b 5c 5d 9a", "Ka Kb Kc 4a 4b", 4, 5},
        {"9a Aa Ab Ac Ad", "2a 2b", 0, 0},
    };
    for (const auto& c : cases) {
        for (int others : {4, 5}) {
            ExpectLists({{{c.bomb, c.table, others},
                          others <= c.real ? c.bomb : "",
                          others <= c.simulated ? c.bomb : ""}});
        }
    }
    // With a sixth card the bomb no longer empties the hand, and the other hands are full. Only
    // the simulated seat still lists the run of one suit, and neither lists the four of a kind.
    ExpectLists({
        {{"3a 4a 5a 6a 7a Qa", "Ka Kb"}, "", "3a 4a 5a 6a 7a"},
        {{"5a 5b 5c 5d 9a Qa", "Ka Kb"}, ""},
    });
}

// Each hand has a single play that beats its table, so an empty list can only mean that this play
// was held back.
TEST(Candidates, AcesAndTwosAreHeldBackByChance) {
    const struct {
        Position position;
        int realPercent;
        int simulatedPercent;
    } cases[] = {
        {{"3a 4a 2a", "Ka"}, 90, 90},
        {{"3a 4a Aa", "Ka"}, 50, 50},
        {{"3a 4a 2a", "Ka", 2}, 0, 0},
        {{"3a 2a 2b", "Ka Kb"}, 91, 91},
        {{"3a 2a 2b", "Ka Kb", 2}, 11, 11},
        {{"3a Aa Ab", "Ka Kb"}, 50, 50},
        {{"3a Aa Ab", "Ka Kb", 2}, 0, 0},
        {{"2a 2b 2c", "Ka Kb Kc"}, 96, 0},
        {{"2a 2b 2c", "Ka Kb Kc", 2}, 11, 0},
        {{"9a 9b 9c 2a 2b", "4a 4b 4c 5a 5b"}, 91, 91},
        {{"9a 9b Aa Ab Ac", "4a 4b 4c 5a 5b"}, 50, 50},
    };
    // Tries each draw from 0 to 99 once, which makes the count an exact percentage for a roll over
    // 100 numbers. Over a narrower range the clamped draws would repeat its last number and skew
    // the count.
    const auto percentHeld = [](const Position& position, const Style& style) {
        int held = 0;
        for (int draw = 0; draw < 100; ++draw) held += Listed(position, style, draw).empty();
        return held;
    };
    for (const auto& c : cases) {
        EXPECT_EQ(percentHeld(c.position, kRealSeat), c.realPercent) << c.position.hand;
        EXPECT_EQ(percentHeld(c.position, kSimulatedSeat), c.simulatedPercent) << c.position.hand;
    }
}

}  // namespace
}  // namespace computer
