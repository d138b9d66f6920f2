/*
 * Decides whether a page needs backend data before it opens, sends the request and acts on the
 * answer. QueryOrOpenPage looks the scene up in kQueries and either opens the page or sets the
 * row's query state, in which PageCycle calls SendPageQuery. The answer comes back under the row's
 * reply name, through the handlers that SceneControl exposes, and ends in OpenPage or GiveUp.
 */
#include "game/flow/page_queries.h"

#include <algorithm>
#include <array>
#include <functional>

#include "game/flow/left_over_grants.h"
#include "game/hub/game_manager.h"
#include "game/hub/screens.h"
#include "vintrel/vintrel.h"
#include "vintrel/vintrel_gamble.h"

namespace game {
namespace {

using vintrel::VintrelGamble;

// offlineKey serves only when there is no network to send over; a request that fails later gets
// its message key from the answer's handler.
struct PageQuery {
    CurrentScene screen;
    State state;
    void (*send)(GameManager&, vintrel::AnswerTarget);
    const char* reply;
    const char* offlineKey;
};

// Wraps a VintrelGamble member function as a plain function, so that it fits the table's send
// pointer beside QueryChests and QuerySignIns.
template <auto kRequest>
void Send(GameManager& hub, vintrel::AnswerTarget target) {
    std::invoke(kRequest, hub.Gamble(), std::move(target));
}

constexpr std::array kQueries{
    PageQuery{CurrentScene::Leaderboard, State::QueryLeaderboards, Send<&VintrelGamble::QueryGambleRanking>,
              "RequestLeaderboardsSuccess", "TEXT_ERROR_LEADERBOARD"},
    PageQuery{CurrentScene::Chest, State::QueryTreasure, QueryChests, "Treasure", "TEXT_ERROR_CHEST"},
    PageQuery{CurrentScene::SignIn, State::QuerySignIn, QuerySignIns, "RequestSignInSuccess",
              "TEXT_ERROR_SIGNIN"},
    PageQuery{CurrentScene::Friend, State::QueryInvite, Send<&VintrelGamble::QueryGambleInvite>,
              "RequestFriendSuccess", "TEXT_ERROR_FRIEND"},
};

const PageQuery* QueryOf(CurrentScene screen) {
    const auto* query = std::ranges::find(kQueries, screen, &PageQuery::screen);
    // Null means that the scene needs no data, and QueryOrOpenPage then opens the page at once.
    return query == kQueries.end() ? nullptr : query;
}

void OpenPage(GameManager& hub) {
    LobbyScreen& page = *hub.screens.pages[hub.currentScene];
    // Set before Initialization(), so that a state which the page chooses there is not
    // overwritten.
    hub.sceneState = State::WaitingForAnimation;
    hub.LoadingAnimation(false);
    page.Initialization();
    if (hub.currentScene == CurrentScene::Daily) page.UpdateInformation();
}

void OpenQuests(GameManager& hub) {
    hub.currentPage = Page::MainQuest;
    hub.SwitchTo(CurrentScene::Quest);
}

/// Says why the page cannot open. The screen it is reached from takes over once the box is closed.
void GiveUp(GameManager& hub, const char* messageKey) {
    hub.messages.Notify(hub.texts.Message(messageKey));
    if (hub.currentScene == CurrentScene::SignIn) return OpenQuests(hub);
    hub.SwitchTo(CurrentScene::Menu);
}

void CountSignInReward(GameManager& hub) {
    const auto& quests = hub.screens.quests;
    // Counts 1 only when today's sign-in is open and the cooldown has run out: a cooldown of 0
    // gives 1, one of 40 gives 0.
    quests->tempSignInCounts = !hub.isSignedInToday && hub.Gamble().SignInCooldown() <= 0 ? 1 : 0;
    quests->Reset();
    hub.screens.menu->UpdateIcons();
}

}  // namespace

void QueryOrOpenPage(GameManager& hub) {
    const PageQuery* query = QueryOf(hub.currentScene);
    if (!query) return OpenPage(hub);
    hub.sceneState = query->state;
}

void SendPageQuery(GameManager& hub) {
    const PageQuery* query = QueryOf(hub.currentScene);
    if (!query) return;

    const bool online = hub.Backend().HasNetwork();
    hub.LoadingAnimation(online);
    if (!online) return GiveUp(hub, query->offlineKey);

    // Must come before the send: an answer that arrived during the call would otherwise find
    // another state, and OnPageAnswer would drop it.
    hub.sceneState = State::WaitingForCallBack;
    query->send(hub, hub.AnswerTo(query->reply));
}

void OnPageAnswer(GameManager& hub, CurrentScene screen, bool success, const char* failureKey) {
    if (!hub.IsAt(screen, State::WaitingForCallBack)) return;

    hub.LoadingAnimation(false);
    if (!success) return GiveUp(hub, failureKey);
    OpenPage(hub);
}

void Treasure(GameManager& hub, bool success) {
    if (success) SettleLeftOverChests(hub);
    // The boot leaves its wait on a failure too. OnPageAnswer below then does nothing for it, as
    // the scene is not Chest.
    if (hub.IsAt(CurrentScene::Init, State::WaitingForCallBack)) hub.sceneState = State::GettingName;
    // Without the server's timers the page would count from none, and offer every chest as ready.
    OnPageAnswer(hub, CurrentScene::Chest, success, "TEXT_ERROR_CHEST");
}

void RequestSignInSuccess(GameManager& hub, bool success) {
    // Both fields are read again even on a failure, and before the branches, which depend on
    // isSignedInToday.
    hub.signInDay = hub.Gamble().SignInContinuous();
    hub.isSignedInToday = hub.Gamble().IsSignInToday();
    if (success) SettleLeftOverSignIn(hub);

    if (!hub.IsAt(CurrentScene::SignIn, State::WaitingForCallBack)) {
        // The menu held its start for this answer and now begins again; in other places only the
        // reward count and the icons change.
        if (hub.IsAt(CurrentScene::Menu, State::WaitingForSignIn)) hub.sceneState = State::Initialization;
        CountSignInReward(hub);
    } else if (success && hub.isSignedInToday && hub.signInFromMenu) {
        // The board is skipped for the quests, so the spinner that OnPageAnswer would have stopped
        // is stopped here.
        hub.LoadingAnimation(false);
        OpenQuests(hub);
    } else {
        OnPageAnswer(hub, CurrentScene::SignIn, success);
    }
}

}  // namespace game
