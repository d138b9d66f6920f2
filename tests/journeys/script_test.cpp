/*
 * Runs short scripts against a live game and compares the message of each failure, including its
 * line number. One player serves all cases, so a script meets the world as the one before left it.
 */
#include "drive/script.h"

#include <sstream>

#include <gtest/gtest.h>

#include "drive/player.h"
#include "drive/steps.h"
#include "engine/scene/collider.h"
#include "engine/scene/world.h"

namespace drive {
namespace {

// An empty result means that the script ran to its end. Exceptions other than Failure are not
// caught here and fail the test.
std::string FailureOf(Player& player, const std::string& lines) {
    std::istringstream script(lines);
    std::ostringstream output;
    try {
        RunScript(player, script, output);
    } catch (const Failure& failure) {
        return failure.what();
    }
    return "";
}

void AddButton(Player& player, const char* name, engine::Vec3 position) {
    engine::Object& button = player.Engine().GetWorld().Create(name);
    button.SetSortingLayer("Keyboard");
    button.SetLocalPosition(position);
    button.Add<engine::BoxCollider>();
}

TEST(Script, FailsOnWhatAPlayerCouldNotDo) {
    Player player;
    ReachMenu(player);
    // "lid" and "under" share one spot, with the lid one unit nearer in depth, so it takes the
    // taps. "away" lies 30 units to the side, outside the view.
    AddButton(player, "lid", {0, 0, -1});
    AddButton(player, "under", {0, 0, 0});
    AddButton(player, "away", {30, 0, 0});

    // The case with "# nothing" shows that comment lines count towards the line number.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"tap lid", ""},
        {"tap under", R"(line 1 (tap under): "under" is covered by "lid")"},
        {"tap away", R"(line 1 (tap away): "away" is off screen or takes no taps)"},
        {"# nothing\ntap nobody", R"(line 2 (tap nobody): nothing named "nobody" is showing)"},
        {"wait soon", "line 1 (wait soon): expected a number from 0 to 3600"},
        {"dance", "line 1 (dance): unknown command"},
    };
    for (const auto& [script, failure] : cases) EXPECT_EQ(FailureOf(player, script), failure);
}

}  // namespace
}  // namespace drive
