/*
 * Moves the current lobby page on by one step per call, choosing the work from hub_.sceneState.
 * Once the textures are loaded, page_queries.cpp either opens the page or sends a query for it,
 * and the states come back here for the entry clip, the listening and the way out. A state without
 * a case does nothing, so in WaitingForCallBack only the backend's answer moves the page on.
 * Leaving takes two states: Transition starts the way out, and ClosingUp waits for the clip before
 * it changes the scene.
 */
#include "game/flow/page_cycle.h"

#include <algorithm>
#include <array>

#include "game/flow/page_queries.h"
#include "game/flow/table_road.h"
#include "game/hub/game_manager.h"
#include "game/hub/screens.h"
#include "game/hub/texture_loading.h"
#include "game/lobby/frame/scroll_list.h"

namespace game {
namespace {

constexpr float kAutoReturnSeconds = 3;

struct PageTextures {
    CurrentScene screen;
    std::string_view set;
};

// Load takes every row that matches, so Leaderboard, listed twice, gets both its own set and
// PersonalInfo. A scene without a row, such as Friend, loads nothing here.
constexpr std::array kPageTextures{
    PageTextures{CurrentScene::Purchase, "Purchase"},
    PageTextures{CurrentScene::Quest, "Q&A&Daily"},
    PageTextures{CurrentScene::Leaderboard, "Leaderboard"},
    PageTextures{CurrentScene::Leaderboard, "PersonalInfo"},
    PageTextures{CurrentScene::Chest, "Chest"},
    PageTextures{CurrentScene::SignIn, "SignIn"},
    PageTextures{CurrentScene::Daily, "Q&A&Daily"},
    PageTextures{CurrentScene::Level, "Level"},
    PageTextures{CurrentScene::History, "History"},
    PageTextures{CurrentScene::Setting, "Setting"},
    PageTextures{CurrentScene::Personal, "PersonalInfo"},
};

}  // namespace

void PageCycle::Step() {
    LobbyScreen* page = hub_.screens.pages[hub_.currentScene].Get();
    if (!page) return hub_.SwitchTo(CurrentScene::Menu);

    switch (hub_.sceneState) {
        case State::Initialization: return Load();
        case State::LoadingComplete: return QueryOrOpenPage(hub_);
        case State::QueryTreasure:
        case State::QuerySignIn:
        case State::QueryLeaderboards:
        case State::QueryInvite: return SendPageQuery(hub_);
        case State::WaitingForAnimation: return AwaitEntry(*page);
        case State::Listening: return page->UpdateInformation();
        case State::WaitingForUpgrade: return AwaitUpgrade(*page);
        case State::AutoReturning: return CountDownToMenu();
        case State::Transition: return Leave(*page);
        case State::ClosingUp: return CloseUp(*page);
        case State::EnteringGamePlay:
        case State::GamePlayEntered: return StepTableRoad(hub_);
        default: return;
    }
}

void PageCycle::Load() {
    hub_.canTouch = false;
    // Only AutoReturning adds to the timer, so without this reset a later countdown would start
    // from the old total.
    timer_ = 0;
    for (const PageTextures& textures : kPageTextures)
        if (textures.screen == hub_.currentScene) LoadBulkTextures(hub_.GetEngine(), textures.set);
    hub_.sceneState = State::LoadingComplete;
}

void PageCycle::AwaitEntry(LobbyScreen& page) {
    if (hub_.currentScene == CurrentScene::Quest || hub_.currentScene == CurrentScene::Titles) {
        page.UpdateInformation();
    } else if (ScrollList* list = page.CurrentList()) {
        // The clip carries the list to its place, and its words show or hide as they will there.
        list->FadeWords();
    }
    if (page.IsPlaying()) return;

    hub_.canTouch = true;
    hub_.sceneState = State::Listening;
}

void PageCycle::AwaitUpgrade(const LobbyScreen& page) {
    if (page.IsPlaying()) return;

    const std::string level = std::to_string(hub_.gameSave.CurrencyLevel);
    hub_.messages.Notify(Fill(hub_.texts.Message("TEXT_NOTICE_COINUPGRADE_SUCCESS"), "%", level));
    hub_.sceneState = State::Listening;
}

void PageCycle::CountDownToMenu() {
    timer_ += hub_.GetEngine().DeltaTime();
    // With frames of 0.5 s the sixth brings the timer to 3 and leaves for the menu.
    if (timer_ >= kAutoReturnSeconds) hub_.SceneTransition(CurrentScene::Menu);
}

void PageCycle::Leave(LobbyScreen& page) {
    hub_.canTouch = false;
    // Set on both paths below, since CloseUp makes the actual switch even for a page that was not
    // showing.
    hub_.sceneState = State::ClosingUp;
    if (page.GetObject().ActiveSelf()) return page.Transition();

    // It is left while it loads or waits for the backend, so only the spinner is showing.
    hub_.LoadingAnimation(false);
}

void PageCycle::CloseUp(LobbyScreen& page) {
    if (page.IsPlaying()) return;
    // Returns before SwitchTo and Close, so the way to the table is left to StepTableRoad.
    if (hub_.destinationScene == CurrentScene::Gameplay) return StepTableRoad(hub_);

    hub_.SwitchTo(hub_.destinationScene);
    // The reference was taken before the switch, so this still closes the page being left, not the
    // new one.
    page.Close();
}

}  // namespace game
