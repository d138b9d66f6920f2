/*
 * HandsCheck is tested as the judge of a selection against what lies on the table: it returns the
 * play's code, or nullopt when the cards are no play or do not beat the table. The tests count all
 * five-card plays, compare codes, and then cover refusals, the opening rule and the ranking.
 * LayoutOrder, which arranges a play for showing, is checked at the end.
 */
#include "rules/hands_check.h"

#include <map>

#include <gtest/gtest.h>

#include "card_support/card_text.h"

namespace rules {
namespace {

using enum HandKind;

constexpr const char* kDragon = "3a 4b 5c 6d 7a 8b 9c Td Ja Qb Kc Ad 2a";

/// Fills the selection from `slot` on in every way, with cards from number `card` of the deck up.
void CountPlays(CardCode (&selection)[5], int slot, int card, std::map<HandKind, int>& counts) {
    for (; card < kDeckSize; ++card) {
        // Numbered by suit first, so that selections do not arrive sorted by value.
        selection[slot] = {card % kValueCount + 1, card / kValueCount + 1};
        if (slot < 4) {
            // Going on from card + 1 makes each set of five come up once, 2,598,960 in all, so the
            // totals count sets and not arrangements.
            CountPlays(selection, slot + 1, card + 1, counts);
        } else if (const auto play = HandsCheck(selection, kFreeLead)) {
            ++counts[play->kind];
        }
    }
}

TEST(HandsCheck, FindsTheKnownNumberOfEachKindAmongAllFiveCardSelections) {
    CardCode selection[5];
    std::map<HandKind, int> counts;
    CountPlays(selection, 0, 0, counts);
    // Ten runs of values with 4^5 - 4 suit choices give 10,200 straights, and 13 * 12 * 4 * 6
    // gives 3,744 full houses. Comparing whole maps also shows that no other kind turned up.
    EXPECT_EQ(counts, (std::map<HandKind, int>{
                          {Straight, 10'200}, {FullHouse, 3'744}, {Foak, 624}, {StraightFlush, 40}}));
}

TEST(HandsCheck, GivesEachPlayItsCode) {
    // A code holds kind, value and suit, and for straights the value of the top card too. Values
    // count from 3 as 1 to 2 as 13, suits from a as 1 to d as 4. In A-2-3-4-5 the top card is the
    // 5, hence 3 at the end, but in 2-3-4-5-6 it is the 2, hence 13.
    const std::pair<const char*, HandCode> cases[] = {
        {"9c", {Single, 7, 3}},
        {"8d 8b", {Pair, 6, 4}},
        {"Kc Ka Kd", {Toak, 11, 3}},
        {"Ta Jb Qc Kd Ab", {Straight, 8, 2, 12}},
        {"Aa 2b 3a 4a 5c", {Straight, 1, 3, 3}},
        {"2b 3a 4a 5c 6d", {Straight, 1, 2, 13}},
        {"Ka 7b 7a Kb 7d", {FullHouse, 5, 2}},
        {"Ka 7b 7a Kc Kb", {FullHouse, 11, 3}},
        {"8d Ka 8c 8b 8a", {Foak, 6, 2}},
        {"8d 3a 8c 8b 8a", {Foak, 6, 2}},
        {"7c 6c 5c 4c 3c", {StraightFlush, 1, 3, 5}},
        {kDragon, {Dragon}},
    };
    for (const auto& [cards, code] : cases) EXPECT_EQ(HandsCheck(Cards(cards), kFreeLead), code) << cards;
    EXPECT_EQ(HandsCheck(Cards("3c 3a 3d"), kOpening), (HandCode{Toak, 1, 1}));
}

TEST(HandsCheck, RefusesWhatIsNoPlay) {
    // Among these are four equal cards without a fifth, a run from J to 2, and five cards that
    // share just a suit.
    for (const char* cards :
         {"", "3a 4a", "3a 3b 4a", "3a 4a 3b", "8a 8b 8c 8d", "Ja Qb Kc Ad 2a", "3a 5a 7a 9a Ja",
          "3a 4b 5a 6a 7a 8a", "3a 3b 5c 6d 7a 8b 9c Td Ja Qb Kc Ad 2a"}) {
        EXPECT_EQ(HandsCheck(Cards(cards), kFreeLead), std::nullopt) << cards;
    }
}

TEST(HandsCheck, OpensOnlyWithTheLowestCard) {
    for (const char* cards : {"3a", "3c 3a", "9a 9b 9c 9d 3a", "Ka Kb Kc 3a 3d", "Ab 2b 3a 4b 5b", kDragon}) {
        Hand selection = Cards(cards);
        EXPECT_TRUE(HandsCheck(selection, kOpening)) << cards;
        // Swapping 3a for 3b leaves a play of the same size, so the refusal comes from the opening
        // rule. Ab 2b 3a 4b 5b even becomes a straight flush and is still refused.
        std::ranges::replace(selection, kLowestCard, CardCode{kThree, 2});
        EXPECT_FALSE(HandsCheck(selection, kOpening)) << cards;
    }
}

TEST(HandsCheck, APlayBeatsTheLowerOnesOfItsKindAndBombsBeatLowerKinds) {
    const std::vector<std::vector<const char*>> ladders = {
        {"3a", "3b", "4a", "Ad", "2a", "2d"},
        {"8b 8c", "8a 8d", "9a 9b", "2a 2b"},
        {"3b 3c 3d", "4a 4b 4c", "2a 2b 2c"},
        {"Ad 2d 3d 4d 5a", "Aa 2a 3a 4a 5b", "3d 4d 5d 6d 7a", "3a 4a 5a 6a 7b", "Ta Ja Qa Ka Ad",
         "2a 3d 4d 5d 6d", "2b 3a 4a 5a 6a"},
        {"3a 3b 3c 2a 2b", "4a 4b 4c 3a 3b", "2a 2b 2c 4a 4b"},
    };
    const std::vector<const char*> bombs = {
        "3a 3b 3c 3d 2d", "8a Ka 8b 8c 8d", "2a 2b 2c 2d 3a", "Aa 2a 3a 4a 5a", "Ad 2d 3d 4d 5d",
        "3b 4b 5b 6b 7b", "Td Jd Qd Kd Ad", "2a 3a 4a 5a 6a", "2c 3c 4c 5c 6c", kDragon};

    // The copy lets the bombs be appended here while the original ladders stay free of them for
    // the comparison between kinds below.
    for (std::vector<const char*> ladder : ladders) {
        ladder.insert(ladder.end(), bombs.begin(), bombs.end());
        for (std::size_t play = 0; play < ladder.size(); ++play) {
            for (std::size_t table = 0; table < ladder.size(); ++table) {
                // The lists are in ascending order, so a play must win exactly when its index is
                // greater; at equal indexes it must not beat itself.
                EXPECT_EQ(HandsCheck(Cards(ladder[play]), TableOf(ladder[table])).has_value(), play > table)
                    << ladder[play] << " on " << ladder[table];
            }
        }
        for (const auto& other : ladders) {
            if (other.front() == ladder.front()) continue;
            // The highest play of another kind fails even on the lowest of this one, so a full
            // house does not beat a straight although both have five cards.
            EXPECT_FALSE(HandsCheck(Cards(other.back()), TableOf(ladder.front()))) << other.back();
        }
    }
}

TEST(LayoutOrder, PutsThePairOfAFullHouseFirst) {
    // The pair comes first by reversing the whole play; a full house that already starts with its
    // pair keeps its order.
    EXPECT_EQ(Text(LayoutOrder(Cards("4a 4b 4c Ka Kb"), FullHouse)), "Kb Ka 4c 4b 4a");
    EXPECT_EQ(Text(LayoutOrder(Cards("4a 4b Ka Kb Kc"), FullHouse)), "4a 4b Ka Kb Kc");
    EXPECT_EQ(Text(LayoutOrder(Cards("4a 4b 4c 4d Ka"), Foak)), "4a 4b 4c 4d Ka");
}

}  // namespace
}  // namespace rules
