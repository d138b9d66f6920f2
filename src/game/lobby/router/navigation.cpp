/*
 * Fills the hub's button routes from constant tables, so that a button which only leads somewhere
 * needs just a row. AddNavigation walks the tables and enters a handler for each row. The small
 * functions between the tables compare the hub's current scene and page fields with the target,
 * and from that choose between opening a screen, changing a page in place and going back to the
 * menu. The GoTo functions, which other screens may call too, change the scene first and write the
 * page field afterwards.
 */
#include "game/lobby/router/navigation.h"

#include "engine/input/input.h"
#include "game/hub/advertisements.h"
#include "game/hub/game_manager.h"
#include "game/hub/screens.h"

namespace game {
namespace {

struct ScreenLink {
    const char* button;
    CurrentScene screen;
};

/// Each opens its screen, or leads from that screen back to the menu.
constexpr ScreenLink kToggles[]{
    {"btn_menu_ChestPage", CurrentScene::Chest},
    {"btn_GoToChest", CurrentScene::Chest},
    {"Chest_Open", CurrentScene::Chest},
    {"Chest_Open_VIP", CurrentScene::Chest},
    {"btn_menuPersonal_Personal", CurrentScene::Personal},
    {"btn_menuPersonal_Rename", CurrentScene::Rename},
    {"btn_menuCurrency_Setting", CurrentScene::Setting},
    // Features that are not open yet.
    {"btn_menu_TitlePage", CurrentScene::WIP},
    {"btn_menu_FriendsPage", CurrentScene::WIP},
    {"btn_menuPersonal_Title", CurrentScene::WIP},
    {"btn_GoToQuest", CurrentScene::WIP},
    {"btn_GoToAchievement", CurrentScene::WIP},
    {"btn_GoToFriend", CurrentScene::WIP},
    {"btn_DailyQuest", CurrentScene::WIP},
    {"btn_Achievement", CurrentScene::WIP},
};

constexpr ScreenLink kScreenLinks[]{
    {"btn_menu_Play", CurrentScene::Level},  {"btn_WIP_Exit", CurrentScene::Menu},
    {"btn_SignIn_Exit", CurrentScene::Menu}, {"btn_Personal_Exit", CurrentScene::Menu},
    {"btn_RenameExit", CurrentScene::Menu},
};

struct PageLink {
    const char* button;
    void (*go)(GameManager&, Page);
    Page page;
};

/// The store changes between its lists in place, but closes its main page first.
void ShowStoreList(GameManager& hub, Page page) {
    // Coming from another screen or from the main page needs the whole transition. Between two
    // lists only the page changes: with Diamond open, btn_menuCurrency_Coin sets the page to Coin
    // and calls SwitchPage, and the scene stays as it is.
    if (hub.currentScene != CurrentScene::Purchase || hub.currentPurchasePage == Page::MainPurchase) {
        return GoToStore(hub, page);
    }
    hub.currentPurchasePage = page;
    hub.screens.store->SwitchPage(page);
}

// Does nothing inside the store, so the list that is open there stays open.
void GoToStoreFromOutside(GameManager& hub, Page page) {
    if (hub.currentScene != CurrentScene::Purchase) GoToStore(hub, page);
}

void GoToStoreWithSpinner(GameManager& hub, Page page) {
    hub.LoadingAnimation(true);
    GoToStore(hub, page);
}

void ToggleStore(GameManager& hub, Page page) {
    // Scene and page must both match to lead back. On the store's Coin list, btn_menu_PurchasePage
    // therefore opens the main page and not the menu.
    const bool isThere = hub.currentScene == CurrentScene::Purchase && hub.currentPurchasePage == page;
    isThere ? hub.SceneTransition(CurrentScene::Menu) : GoToStore(hub, page);
}

void ToggleQuests(GameManager& hub, Page page) {
    const bool isThere = hub.currentScene == CurrentScene::Quest && hub.currentPage == page;
    isThere ? hub.SceneTransition(CurrentScene::Menu) : GoToQuests(hub, page);
}

constexpr PageLink kPageLinks[]{
    {"btn_menu_Daily", GoToDaily, Page::MainDaily},
    {"btn_daily_All", GoToDaily, Page::All},
    {"btn_daily_Coin", GoToDaily, Page::Coin},
    {"btn_daily_Diamond", GoToDaily, Page::Diamond},
    {"btn_menu_QuestPage", ToggleQuests, Page::MainQuest},
    {"btn_menu_PurchasePage", ToggleStore, Page::MainPurchase},
    {"btn_menuCurrency_Coin", ShowStoreList, Page::Coin},
    {"btn_menuCurrency_Diamond", ShowStoreList, Page::Diamond},
    {"btn_GoToPurchase", ShowStoreList, Page::Diamond},
    {"btn_GoToExchange", GoToStoreFromOutside, Page::Coin},
    {"btn_purchase_Coin", GoToStore, Page::Coin},
    {"btn_purchase_Diamond", GoToStore, Page::Diamond},
    {"btn_purchase_Other", GoToStore, Page::Other},
    {"btn_purchase_Frame", GoToStoreWithSpinner, Page::AvatarFrame},
    {"btn_avatarFrame", GoToStoreWithSpinner, Page::AvatarFrame},
    {"btn_UpgradeCoin", GoToTitles, Page::CoinUpgrade},
    {"btn_UpgradeTitle", GoToTitles, Page::Titles},
    {"btn_CoinUpgrade_Exit", GoToTitles, Page::MainUpgrade},
};

// With Chest open, a button linked to Chest gives Menu; from another screen it gives Chest.
void Toggle(GameManager& hub, CurrentScene screen) {
    hub.SceneTransition(hub.currentScene == screen ? CurrentScene::Menu : screen);
}

void ToggleSignIn(GameManager& hub) {
    // Cleared before the transition, so that whatever the transition runs already sees false. When
    // the page is open the flag is left alone here, since closing the page clears it.
    if (hub.currentScene != CurrentScene::SignIn) hub.signInFromMenu = false;
    Toggle(hub, CurrentScene::SignIn);
}

void ToggleLeaderboards(GameManager& hub) {
    const bool isThere = hub.currentScene == CurrentScene::Leaderboard;
    // A true result from CloseDetails uses up the tap, so leaving the leaderboards can take two
    // taps: one for the details and one for the screen.
    if (isThere && hub.screens.pages[CurrentScene::Leaderboard]->CloseDetails()) return;
    Toggle(hub, CurrentScene::Leaderboard);
}

// Ignored during play, in step with the settings panel, which fades this button at the table and
// turns its collider off.
void ToggleHistory(GameManager& hub) {
    if (hub.currentScene != CurrentScene::Gameplay) Toggle(hub, CurrentScene::History);
}

// On the menu itself there is nowhere further home to go, so the button opens the settings
// instead.
void GoHome(GameManager& hub) {
    hub.SceneTransition(hub.currentScene == CurrentScene::Menu ? CurrentScene::Setting : CurrentScene::Menu);
}

// Feeds a back press into the input, so the button follows the same path as any other back press.
void GoBack(GameManager& hub) {
    hub.GetEngine().GetInput().PressBack();
}

struct Link {
    const char* button;
    void (*go)(GameManager&);
};

constexpr Link kOtherLinks[]{
    {"btn_GoToSignIn", ToggleSignIn},
    {"btn_SignIn", ToggleSignIn},
    {"btn_menu_LeaderboardsPage", ToggleLeaderboards},
    {"btn_History", ToggleHistory},
    {"btn_menuPersonal_Home", GoHome},
    {"btn_Back", GoBack},
    {"btn_menu_More", OpenOfferWall},
    {"btn_GoToMission", OpenOfferWall},
    {"btn_Sure", AcceptHostOffer},
};

}  // namespace

void GoToDaily(GameManager& hub, Page page) {
    hub.SceneTransition(CurrentScene::Daily);
    // Written last, so the requested page stands whatever the transition leaves in the field. Code
    // that runs inside the transition still sees the old page; the three functions below keep the
    // same order.
    hub.currentDailyPage = page;
}

void GoToStore(GameManager& hub, Page page) {
    hub.SceneTransition(CurrentScene::Purchase);
    hub.currentPurchasePage = page;
}

void GoToQuests(GameManager& hub, Page page) {
    hub.SceneTransition(CurrentScene::Quest);
    hub.currentPage = page;
}

void GoToTitles(GameManager& hub, Page page) {
    hub.SceneTransition(CurrentScene::Titles);
    hub.currentUpgradePage = page;
}

void AddNavigation(GameManager& hub) {
    // Each handler holds its own copy of the row but only a reference to the hub, which must
    // outlive the routes.
    for (const ScreenLink& link : kToggles) {
        hub.routes.OnButton(link.button, [&hub, link] { Toggle(hub, link.screen); });
    }
    for (const ScreenLink& link : kScreenLinks) {
        hub.routes.OnButton(link.button, [&hub, link] { hub.SceneTransition(link.screen); });
    }
    for (const PageLink& link : kPageLinks) {
        hub.routes.OnButton(link.button, [&hub, link] { link.go(hub, link.page); });
    }
    for (const Link& link : kOtherLinks) {
        hub.routes.OnButton(link.button, [&hub, link] { link.go(hub); });
    }
}

}  // namespace game
