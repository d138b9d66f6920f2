/*
 * Checks which call each seat's voice gives for a play or a pass. Every case gathers the names
 * from repeated draws into a set, so moves with two variants are compared whole, in whatever order
 * the draws bring them.
 */
#include "game/table/voices.h"

#include <set>

#include <gtest/gtest.h>

#include "rules/card_text.h"
#include "rules/hands_check.h"
#include "rules/seeded_random.h"

namespace game {
namespace {

using rules::HandOrder;
using Calls = std::set<std::string>;

/// Everything that a seat may say for these cards; no cards stand for a pass.
Calls CallsFor(HandOrder seat, int voice, std::string_view cards) {
    rules::SeededRandom random(1);
    const VoicePack pack = PackOf(seat, voice);
    // Cards that HandsCheck turns down are treated as a pass as well, so a mistyped hand in the
    // table would test the wrong call.
    const auto play = rules::HandsCheck(rules::Cards(cards), rules::kFreeLead);
    Calls calls;
    for (int draw = 0; draw < 30; ++draw)
        calls.insert(play ? PlayCall(pack, *play, random) : PassCall(pack, random));
    return calls;
}

TEST(Voices, EachMoveHasItsCall) {
    struct Case {
        HandOrder seat;
        int voice;
        const char* cards;
        Calls calls;
    };
    // The pack depends on the seat as well as the voice: voice 3 is man_1 for West and North but
    // man_2 for South, while voice 4 is man_2 for North and man_1 for South.
    const std::vector<Case> cases{
        {HandOrder::West, 3, "2d", {"man_1_0"}},
        {HandOrder::South, 3, "2d", {"man_2_0"}},
        {HandOrder::West, 1, "2c", {""}},
        {HandOrder::West, 1, "Ad", {"card"}},
        {HandOrder::East, 2, "4a 4b 9a 9b 9c", {"woman_2_4"}},
        {HandOrder::South, 4, "4a 4b 4c 4d 9c", {"man_1_5", "man_1_6"}},
        {HandOrder::North, 3, "4a 5a 6a 7a 8a", {"man_1_7", "man_1_8"}},
        {HandOrder::North, 4, "4a 5a 6a 7a 8a", {"man_2_6"}},
        {HandOrder::North, 3, "", {"man_1_9", "man_1_10"}},
        {HandOrder::South, 3, "", {"man_2_7"}},
        {HandOrder::South, 9, "4a 4b", {""}},
    };
    for (const auto& [seat, voice, cards, calls] : cases)
        EXPECT_EQ(CallsFor(seat, voice, cards), calls) << cards;
}

}  // namespace
}  // namespace game
