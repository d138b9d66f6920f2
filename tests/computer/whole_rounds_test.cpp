/*
 * Plays complete rounds with the computer choosing for each seat, and checks every candidate
 * against the rules before each turn. The cards played are collected along the way, so that
 * together with the hands left over they must make up the deck again. One seeded random source
 * serves the deal, the candidates and the choices, which makes a round repeatable.
 */
#include <gtest/gtest.h>

#include "card_support/card_text.h"
#include "computer/choice.h"
#include "computer/simulated_table.h"
#include "rules/deal.h"
#include "rules/hands_check.h"
#include "rules/seeded_random.h"

namespace computer {
namespace {

using namespace rules;

/// Each of at most 49 plays is followed by at most three passes.
constexpr int kLongestRound = 49 * kSeatCount;

void ExpectLegalCandidates(const Round& round, Random& random) {
    const SimulatedTable table(round);
    CandidateList list;
    for (const Style& style : {kRealSeat, kSimulatedSeat}) {
        ListCandidates(table.View(), style, random, list);
        for (const Candidate& candidate : list) {
            const Hand cards = table.View().hand.Cards(candidate.cards);
            ASSERT_TRUE(HandsCheck(cards, round.Table()) && cards.size() == candidate.size) << Text(cards);
        }
    }
}

/// Plays until somebody wins and collects the cards played.
void PlayOut(Round& round, const Skill& skill, Random& random, std::vector<CardCode>& played) {
    // The turn limit turns a round that never ends into a failure instead of a hang.
    for (int turn = 0; round.InProgress(); ++turn) {
        ASSERT_LT(turn, kLongestRound);
        ExpectLegalCandidates(round, random);
        const std::optional<Hand> play = ChoosePlay(round, skill, random);
        ASSERT_TRUE(play ? round.Play(*play) : round.Pass());
        if (play) played.insert(played.end(), play->begin(), play->end());
    }
}

class WholeRounds : public testing::TestWithParam<int> {};

TEST_P(WholeRounds, EndAfterLegalMovesWithEveryCardAccountedFor) {
    const int room = GetParam();
    SeededRandom random(room);
    // A failure ends the loop, since later deals would only bury the first report. The remainder
    // runs from 0 to 4, one value more than there are seats.
    for (int deal = 0; deal < 250 && !HasFailure(); ++deal) {
        SCOPED_TRACE(deal);
        Round round(DealHands(random, static_cast<HandOrder>(deal % (kSeatCount + 1))));
        std::vector<CardCode> cards;
        PlayOut(round, SkillOfRoom(room), random, cards);

        EXPECT_TRUE(round.Hands()[round.Result().value().winner].empty());
        // Once the round is won there is no play to choose, even for the seat that would be next.
        EXPECT_FALSE(ChoosePlay(round, {}, random));
        for (const Hand& hand : round.Hands()) cards.insert(cards.end(), hand.begin(), hand.end());
        // Sorting brings equal cards together, so 52 cards without equal neighbours means none was
        // lost or played twice.
        std::ranges::sort(cards);
        EXPECT_EQ(cards.size(), 52u);
        EXPECT_EQ(std::ranges::adjacent_find(cards), cards.end());
    }
}

// The end of the range is excluded: rooms 1 to 8 are played.
INSTANTIATE_TEST_SUITE_P(Rooms, WholeRounds, testing::Range(1, 9));

TEST(SeededRounds, TheSameSeedPlaysTheSameCards) {
    const auto played = [](std::uint32_t seed) {
        SeededRandom random(seed);
        Round round(DealHands(random));
        std::vector<CardCode> cards;
        PlayOut(round, {}, random, cards);
        return cards;
    };
    EXPECT_EQ(played(7), played(7));
    EXPECT_NE(played(7), played(8));
}

}  // namespace
}  // namespace computer
