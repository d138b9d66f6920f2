/*
 * Lets the monkey play from a seed, then steers the game by hand into places where a player could
 * get stuck. The DeadEnds tests end in GoHome or in one of the checks, which throw Failure when
 * something is wrong.
 */
#include "drive/monkey/monkey.h"

#include <gtest/gtest.h>

#include "app/game.h"
#include "drive/monkey/bad_line.h"
#include "drive/monkey/checks.h"
#include "drive/store_steps.h"

namespace drive {
namespace {

using game::CurrentScene;
using game::State;

TEST(Monkey, FindsNoFaultAndRepeatsItselfFromItsSeed) {
    const MonkeyReport report = RunMonkey({.seed = 1}, 80);
    // A run that hardly left its first screen would find no fault either, so a least number of
    // screens is asked for.
    EXPECT_GE(report.screens.size(), 6U);
    EXPECT_EQ(RunMonkey({.seed = 1}, 80).Text(), report.Text());
}

class DeadEnds : public testing::Test {
protected:
    DeadEnds() {
        player.WaitFor(CurrentScene::Menu);
        hub->gameSave.HasAskDoubleCoin = true;
    }

    void GoHome() {
        // The search for a way home does not move time itself but is handed a function that steps
        // this player.
        FindWayHome(player, [this](float seconds) { player.Step(seconds); });
        CheckNothingLeftOver(player);
    }

    void WaitForState(CurrentScene screen, State state) {
        player.WaitUntil(NameOf(state), [&] { return player.Hub().IsAt(screen, state); });
    }

    Player player;
    game::GameManager* hub = &player.Hub();
};

// Proves that the checks can fail. A NaN balance compares false with everything, so a test such as
// "below zero" would let it pass.
TEST_F(DeadEnds, TheChecksNoticeAScreenThatIsStuckAndABalanceThatIsNone) {
    hub->sceneState = State::Idle;
    EXPECT_THROW(GoHome(), Failure);
    hub->gameSave.Currency = std::numeric_limits<double>::quiet_NaN();
    EXPECT_THROW(CheckBalances(player), Failure);
}

TEST_F(DeadEnds, APageCanBeLeftWhileItWaitsForTheServer) {
    BadLine line(player, 1);
    // With no answer coming, the page stays in WaitingForCallBack long enough for Back to be
    // pressed there.
    line.trouble = Trouble::Silent;
    line.Connect();
    player.Tap("btn_menu_ChestPage");
    WaitForState(CurrentScene::Chest, State::WaitingForCallBack);
    player.Back();
    GoHome();
}

TEST_F(DeadEnds, TurningBackOnTheWayToTheFramesStopsTheSpinner) {
    OpenStore(player);
    player.Tap("btn_purchase_Frame");
    // Pressed without waiting for the Frames page, so it falls in the middle of the change of
    // screen.
    player.Back();
    player.WaitFor(CurrentScene::Purchase);
    player.Wait(1);
    CheckNothingLeftOver(player);
}

TEST_F(DeadEnds, TheGameStartsThoughTheHostNeverAnswers) {
    player.Restart();
    player.Game().Host().SetConduct({.silent = true});
    GoHome();
}

}  // namespace
}  // namespace drive
