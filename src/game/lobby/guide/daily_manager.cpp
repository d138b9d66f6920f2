/*
 * Runs the guide by turning the page requested in the hub into a child to show, a clip to open
 * with and a list to scroll. Each page change goes through one function, which shows the child,
 * rewinds its list and refreshes the page before opening it. Whether the player came from a level
 * decides both the label of the rules' exit button and where that button leads.
 */
#include "game/lobby/guide/daily_manager.h"

#include "game/hub/game_manager.h"
#include "game/lobby/frame/card_row.h"
#include "game/lobby/frame/widgets.h"
#include "game/lobby/router/navigation.h"

namespace game {

DailyManager::DailyManager(GameManager& hub) : LobbyPage(hub, CurrentScene::Daily) {
    hub.daily_Manager = this;
}

void DailyManager::Awake() {
    rules_ = RulesPage(GetObject().Require("Rules"));
    coinList_ = ScrollCards(GetObject().Require("Coin/List/Anchor"));
    diamondList_ = ScrollCards(GetObject().Require("Diamond/List/Anchor"));
    hub_.routes.OnButton("btn_Rules_Exit", [this] { LeaveRules(); });
}

void DailyManager::Initialization() {
    page_ = hub_.currentDailyPage;
    switch (page_) {
        case Page::All:
            // Comes before the page change, because this call creates the sheet and the list that
            // the change then rewinds.
            rules_.Show(hub_.texts.Other(hub_.enteredFromLevel ? "Rules_Start" : "Rules_Done"));
            return ChangePage("Rules", "Rules");
        case Page::Coin: return ChangePage("Coin", "Daily");
        case Page::Diamond: return ChangePage("Diamond", "Daily");
        default: return ChangePage("Main", "Main_Daily");
    }
}

void DailyManager::ChangePage(std::string_view name, std::string clipStem) {
    ShowOnly(GetObject(), name);
    // The child must be active by now: rewinding also decides which words fit, and words on an
    // inactive page are left out of that test. The refresh comes after, so that the scroll bar
    // starts from the rewound position.
    if (ScrollList* list = CurrentList()) list->Reset();
    UpdateInformation();
    Open(std::move(clipStem));
}

void DailyManager::UpdateInformation() {
    LobbyPage::UpdateInformation();
    if (page_ == Page::All) rules_.UpdateScrollBar();
}

void DailyManager::Transition() {
    // Cleared on leaving and not when the page is set up, since the exit button still needs it to
    // choose its way.
    hub_.enteredFromLevel = false;
    LobbyPage::Transition();
}

ScrollList* DailyManager::CurrentList() {
    switch (page_) {
        case Page::All: return &rules_.List();
        case Page::Coin: return &coinList_;
        case Page::Diamond: return &diamondList_;
        default: return nullptr;
    }
}

void DailyManager::LeaveRules() {
    hub_.enteredFromLevel ? hub_.SceneTransition(CurrentScene::Gameplay) : GoToDaily(hub_, Page::MainDaily);
}

}  // namespace game
