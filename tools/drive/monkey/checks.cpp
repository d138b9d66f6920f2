/*
 * Judges the state of a running game and steers it back to the menu. The two checks only read the
 * save, the table and the pages, and throw at the first thing that is wrong. FindWayHome acts: at
 * each glance it looks for the menu, takes at most one step that suits the present scene, and lets
 * the caller pass some time. It never relies on an earlier step having worked, so a lost tap or a
 * late answer costs glances and nothing else.
 */
#include "drive/monkey/checks.h"

#include <cmath>

#include <fmt/core.h>

#include "app/game.h"
#include "drive/player.h"
#include "drive/table_steps.h"
#include "engine/clips/animation.h"
#include "engine/input/keyboard.h"
#include "engine/scene/object.h"

namespace drive {
namespace {

using game::CurrentScene;

// Over kMostGlances this comes to 800 times 0.3, or about 240 seconds of game time.
constexpr float kGlanceSeconds = 0.3F;
/// Enough for a few requests in a row to run out of time.
constexpr int kMostGlances = 800;

void CheckBalance(std::string_view what, double amount) {
    // NaN is not less than 0, so the sign alone would let it through.
    if (!std::isfinite(amount) || amount < 0) throw Failure(fmt::format("{} came to {}", what, amount));
}

// Tells whether it tapped, so that callers can fall back on another button.
bool TapIfThere(Player& player, std::string_view path) {
    if (!player.CanTap(path)) return false;
    player.TapAt(AimAt(player.Engine(), path));
    return true;
}

/// No is the way out of most boxes, but it would stay at the table and give up a start.
void AnswerHomewards(Player& player) {
    const game::GameManager& hub = player.Hub();
    // StepHomewards calls this only while a box is showing, so two null pointers cannot pass for a
    // match here.
    const bool asksToLeave =
        hub.currentScene == CurrentScene::Gameplay && hub.messages.Showing() == hub.messages.Question();
    if ((asksToLeave || hub.currentScene == CurrentScene::Init) && TapIfThere(player, "btn_pop_Yes")) return;
    if (!TapIfThere(player, "btn_pop_No")) TapIfThere(player, "btn_pop_Yes");
}

bool IsCovered(const Player& player) {
    return player.Game().Host().ShowsPanel() || player.Engine().GetKeyboard().IsOpen();
}

void StepHomewards(Player& player) {
    const game::GameManager& hub = player.Hub();
    // A panel or the keyboard is dealt with first, before any box or button beneath it.
    if (IsCovered(player)) return player.Back();
    if (hub.messages.Showing()) return AnswerHomewards(player);

    if (hub.currentScene == CurrentScene::Gameplay) {
        if (!TapIfThere(player, "btn_Home")) TapIfThere(player, "btn_Setting");
    } else if (hub.currentScene == CurrentScene::GameOver) {
        // On the banner only btn_End can be tapped; it leads to the score sheet, where a later
        // glance finds btn_Next.
        if (!TapIfThere(player, "btn_Next")) TapIfThere(player, "btn_End");
    } else if (hub.currentScene != CurrentScene::Menu && hub.sceneState == game::State::Listening) {
        // Back is pressed only on a screen that listens, and not on the menu, where this function
        // just lets time pass.
        player.Back();
    }
}

}  // namespace

void CheckBalances(const Player& player) {
    CheckBalance("the coins", player.Save().Currency);
    CheckBalance("the most coins ever held", player.Save().History_Max_Coin);
    CheckBalance("the diamonds", player.Save().Diamond);
    // Without a table manager there are no opponents whose coins could be read.
    if (!player.Hub().gamePlay_Manager) return;
    for (const rules::HandOrder seat : rules::kComputerSeats)
        CheckBalance("an opponent's coins", Table(player).SeatAt(seat).currency);
}

void CheckNothingLeftOver(const Player& player) {
    const game::GameManager& hub = player.Hub();
    if (hub.currentScene == CurrentScene::Gameplay || !player.Listens(hub.currentScene)) return;

    const auto check = [&](const engine::Object& root) {
        if (root.ActiveInHierarchy())
            throw Failure(fmt::format("{} is left showing\n{}", root.Path(), player.Dump()));
    };
    for (const auto& [screen, page] : hub.screens.pages) {
        if (page && screen != hub.currentScene) check(page->GetObject());
    }
    // These two go on listening while they claim a reward.
    const bool mayWait = hub.currentScene == CurrentScene::Chest || hub.currentScene == CurrentScene::SignIn;
    if (!mayWait && hub.loading_Anim->IsPlaying("Loading_Fast"))
        throw Failure("the spinner is left turning\n" + player.Dump());
    check(Table(player).GetObject().Require("GamePlay"));
}

void FindWayHome(Player& player, const std::function<void(float)>& wait) {
    // A request to quit ends the search as a failure too, since the loop then falls through to the
    // throw.
    for (int glance = 0; glance < kMostGlances && !player.Engine().QuitRequested(); ++glance) {
        // The menu counts as reached only when its play button can really be tapped, not while
        // something lies over it.
        if (player.Listens(CurrentScene::Menu) && !IsCovered(player) && player.CanTap("btn_menu_Play"))
            return;
        StepHomewards(player);
        wait(kGlanceSeconds);
    }
    throw Failure("there is no way back to the menu\n" + player.Dump());
}

}  // namespace drive
