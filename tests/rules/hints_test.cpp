/*
 * The helpers that propose plays are tested here: SmartGroups lists the groups of one kind, Hints
 * gathers playable groups across kinds, and ButtonKinds tells which kinds have a group to offer.
 * HandsCheck serves as the independent judge. Fixed hands pin down order and content, and random
 * deals are compared with a search through every small subset of the hand.
 */
#include "rules/hints.h"

#include <bit>

#include <gtest/gtest.h>

#include "card_support/card_text.h"
#include "rules/deal.h"
#include "rules/hands_check.h"
#include "rules/indexed_hand.h"
#include "rules/seeded_random.h"

namespace rules {
namespace {

using enum HandKind;

std::string Listed(const std::vector<Hand>& groups) {
    std::string text;
    for (const Hand& group : groups) text += (text.empty() ? "" : ", ") + Text(group);
    return text;
}

TEST(SmartGroups, ListsOneKindInHandOrder) {
    // Groups of equal cards are built from neighbours, so 8a 8b 8c gives two pairs and not 8a 8c.
    // A bomb takes each possible fifth card in turn, except on the opening, where it must be 3a.
    const struct {
        const char* hand;
        HandKind kind;
        const char* table;
        const char* groups;
    } cases[] = {
        {"8a 8b 8c", Pair, "lead", "8a 8b, 8b 8c"},
        {"3a 3b 3c 8a 8b", Pair, "opening", "3a 3b"},
        {"8a 8b 8c", Pair, "4a", ""},
        {"8a 8b 8c Ka Kb Kc", FullHouse, "lead",
         "8a 8b 8c Ka Kb, 8a 8b 8c Kb Kc, 8a 8b Ka Kb Kc, 8b 8c Ka Kb Kc"},
        {"3a 4a 5a 5b 6c 7a Aa 2a", Straight, "3b 4b 5c 6b 7b", "3a 4a 5a 6c 2a, 3a 4a 5b 6c 2a"},
        {"3a 4a 5a 5b 6c 7a Aa", Straight, "lead", "3a 4a 5a 6c 7a, 3a 4a 5b 6c 7a"},
        {"Ja Qa Ka Aa 2a", Straight, "lead", ""},
        {"3a 4a 5a 6a 7a", Straight, "4b 5b 6b 7b 8c", ""},
        {"3a 4a 5a 6a 7a", StraightFlush, "4b 5b 6b 7b 8c", "3a 4a 5a 6a 7a"},
        {"3a 4a 5a 6a 7a", StraightFlush, "Ab 2b 3b 4b 5b", "3a 4a 5a 6a 7a"},
        {"4a 9a 9b 9c 9d Ka", Foak, "2d", "4a 9a 9b 9c 9d, 9a 9b 9c 9d Ka"},
        {"3a 9a 9b 9c 9d Ka", Foak, "opening", "3a 9a 9b 9c 9d"},
        {"4a 9a 9b 9c 9d", Foak, "Ta Tb Tc Td 3a", ""},
    };
    // In the row with the table 3b 4b 5c 6b 7b, the run up to 7a loses to 7b by suit. Using 2a as
    // the top card wins, and the two fives then give two groups.
    for (const auto& c : cases) {
        EXPECT_EQ(Listed(SmartGroups(Cards(c.hand), c.kind, TableOf(c.table))), c.groups)
            << c.hand << " on " << c.table;
    }
}

TEST(Hints, ComeInTheOrderOfTheTablesKind) {
    // The opening puts longer plays first, and each hint contains 3a.
    EXPECT_EQ(Listed(Hints(Cards("3a 3b 3c 4a 4b 5a 6a 7b"), kOpening)),
              "3a 4a 5a 6a 7b, 3a 4b 5a 6a 7b, 3a 3b 3c 4a 4b, 3a 3b 3c, 3a 3b, 3a");

    const Hand bombs = Cards("4a 4b 4c 4d 5a 6a 7a 8a");
    const auto kinds = [&](const char* table) {
        std::vector<HandKind> found;
        for (const Hand& hint : Hints(bombs, TableOf(table))) {
            const HandKind kind = HandsCheck(hint, kFreeLead).value().kind;
            // Just neighbouring repeats are merged. A kind that came back later would appear
            // twice, so the comparisons also show that hints of one kind stand together.
            if (found.empty() || found.back() != kind) found.push_back(kind);
        }
        return found;
    };
    // On a single the straight flush comes before the four of a kind, while on a full house their
    // order is reversed.
    EXPECT_EQ(kinds("7d"), (std::vector{Single, StraightFlush, Foak}));
    EXPECT_EQ(kinds("Ka Kb Kc 3a 3b"), (std::vector{Foak, StraightFlush}));
    EXPECT_TRUE(kinds("9b Tb Jb Qb Kb").empty());
}

TEST(ButtonKinds, AreThoseWithAGroupToPlay) {
    const Hand hand = Cards("4a 4b 4c 4d 5a 6a 7a 8a 8b");
    EXPECT_EQ(ButtonKinds(hand, kFreeLead),
              (std::vector{Pair, Toak, Straight, FullHouse, Foak, StraightFlush}));
    // The hand has single cards above 3a, but singles get no button, so the bombs alone remain.
    EXPECT_EQ(ButtonKinds(hand, TableOf("3a")), (std::vector{Foak, StraightFlush}));
    EXPECT_EQ(ButtonKinds(hand, TableOf("7b 7c")), (std::vector{Pair, Foak, StraightFlush}));
    EXPECT_EQ(ButtonKinds(hand, TableOf("9a 9b 9c 9d 3a")), (std::vector{StraightFlush}));
    EXPECT_TRUE(ButtonKinds(hand, TableOf("9b Tb Jb Qb Kb")).empty());
}

std::vector<Hand> EveryPlayIn(const Hand& hand) {
    const IndexedHand indexed(hand);
    std::vector<Hand> plays;
    // Each number is a set of positions in the hand, one bit per card; starting at 1 leaves out
    // the empty set. A hand of 13 cards gives 8,191 sets.
    for (Positions positions = 1; positions <= indexed.All(); ++positions) {
        // The dragon is the one play with more than five cards, and this list leaves it out.
        if (std::popcount(positions) > 5) continue;
        const Hand cards = indexed.Cards(positions);
        if (HandsCheck(cards, kFreeLead)) plays.push_back(cards);
    }
    return plays;
}

TEST(Hints, AreLegalAndMissingOnlyWhenNothingCanBePlayed) {
    SeededRandom random(2);
    for (int deal = 0; deal < 100; ++deal) {
        PerSeat<Hand> hands = DealHands(random);
        // Sorting gives the hands the order that Round keeps them in during play.
        for (Hand& hand : hands) std::ranges::sort(hand);
        const std::vector<Hand> plays = EveryPlayIn(hands[HandOrder::South]);

        std::vector tables{kOpening, kFreeLead};
        for (const Hand& lead : Hints(hands[HandOrder::West], kFreeLead)) {
            // West's own leads serve as tables, which gives South realistic plays of many kinds to
            // answer.
            tables.push_back(HandsCheck(lead, kFreeLead).value());
        }
        for (HandCode table : tables) {
            const auto legal = [&](const Hand& cards) { return HandsCheck(cards, table).has_value(); };
            const std::vector<Hand> hints = Hints(hands[HandOrder::South], table);
            ASSERT_TRUE(std::ranges::all_of(hints, legal)) << "deal " << deal;
            // Checking legality alone would let a helper pass that never proposes anything. This
            // requires a hint whenever the full search finds a legal play, and none when it does
            // not.
            ASSERT_EQ(hints.empty(), std::ranges::none_of(plays, legal)) << "deal " << deal;
        }
    }
}

}  // namespace
}  // namespace rules
