#include "computer/choice.h"

#include <gtest/gtest.h>

#include "card_support/fixed_draw.h"
#include "east_to_move.h"

namespace computer {
namespace {

using namespace rules;

constexpr const char* kLongNorth = "3b 4b 6b 8b Tb Qb";
constexpr const char* kLongWest = "3c 4c 6c 8c Tc Qc";
constexpr const char* kLongSouth = "3d 4d 6d 8d Td Qd";

std::string Chosen(const EastToMove& position, int draw = 0, Skill skill = {}) {
    FixedDraw random(draw);
    const std::optional<Hand> play = ChoosePlay(position.Round(), skill, random);
    return play ? Text(*play) : "pass";
}

TEST(ChoosePlay, FollowsWithItsFirstCandidateUnlessItIsCareless) {
    const EastToMove position{"5a", "3a 4a 7a 9a Ja Ka", kLongNorth, kLongWest, kLongSouth};
    EXPECT_EQ(Chosen(position, 49, SkillOfRoom(1)), "Ka");
    EXPECT_EQ(Chosen(position, 50, SkillOfRoom(1)), "7a");
    EXPECT_EQ(Chosen(position, 9, SkillOfRoom(5)), "Ka");
    EXPECT_EQ(Chosen(position, 0, SkillOfRoom(6)), "7a");
    EXPECT_EQ(Chosen({"2d", "3a 4a", kLongNorth, kLongWest, kLongSouth}), "pass");
}

TEST(ChoosePlay, DefendsAgainstALastCardEvenWhenCareless) {
    const Skill careless{.dumbCPU_Chance = 100};
    EXPECT_EQ(Chosen({"5a", "7a 9a Ka", kLongNorth, "Qc", kLongSouth}, 0, careless), "Ka");
    EXPECT_EQ(Chosen({"lead", "7a 9a 2a", kLongNorth, "Qc", kLongSouth}, 0, careless), "2a");
    EXPECT_EQ(Chosen({"lead", "7a 9a 9b Ka", kLongNorth, "Qc", kLongSouth}, 0, careless), "9a 9b");

    // A bomb among the candidates switches the defence off.
    EXPECT_EQ(Chosen({"5a", "7a 9a 9b 9c 9d Ka", kLongNorth, "Qc", kLongSouth}, 0, careless), "7a");
}

TEST(ChoosePlay, LeadsItsWholeHandWhenThatIsOnePlay) {
    EXPECT_EQ(Chosen({"lead", "5a 5b 9a 9b 9c", kLongNorth, kLongWest, kLongSouth}), "5a 5b 9a 9b 9c");
}

TEST(ChoosePlay, LeadsWhatWinsThePlayouts) {
    // After the 4, North takes over and goes out; nobody can answer the pair.
    EXPECT_EQ(Chosen({"lead", "4a 9a 9b", "Kb 2c", kLongWest, kLongSouth}), "9a 9b");
}

TEST(ChoosePlay, InTheEndgameAnswersOrPassesByThePlayouts) {
    // Only the kings keep North from going out.
    EXPECT_EQ(Chosen({"4a 4b", "5a 5b Ka Kb", "9a 9b", kLongWest, kLongSouth}), "Ka Kb");

    // The 7s would stop West's 6s, only for South to go out on 2s at four times the price.
    EXPECT_EQ(Chosen({"4a 4b", "5a 7a 7b", "3b 3c 4c", "6a 6b", "2a 2b"}, 49), "pass");
}

}  // namespace
}  // namespace computer
