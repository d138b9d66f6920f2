#include "game/flow/back_key.h"

#include <algorithm>
#include <array>

#include "game/hub/game_manager.h"
#include "game/hub/screens.h"

namespace game {
namespace {

/// A screen whose other pages lead back to a main page.
struct PagedScreen {
    CurrentScene screen;
    Page GameManager::*page;
    Page mainPage;
};

constexpr std::array kPagedScreens{
    PagedScreen{CurrentScene::Purchase, &GameManager::currentPurchasePage, Page::MainPurchase},
    PagedScreen{CurrentScene::Quest, &GameManager::currentPage, Page::MainQuest},
    PagedScreen{CurrentScene::Daily, &GameManager::currentDailyPage, Page::MainDaily},
    PagedScreen{CurrentScene::Titles, &GameManager::currentUpgradePage, Page::MainUpgrade},
};

bool IgnoresBackKey(const GameManager& hub) {
    switch (hub.currentScene) {
        case CurrentScene::Init:
        case CurrentScene::Gameplay:
        case CurrentScene::GameOver: return true;
        case CurrentScene::Menu: return false;
        default: return hub.destinationScene == CurrentScene::Gameplay;
    }
}

void LeavePage(GameManager& hub) {
    const auto& page = hub.screens.pages[hub.currentScene];
    if (page && page->CloseDetails()) return;

    const auto paged = std::ranges::find(kPagedScreens, hub.currentScene, &PagedScreen::screen);
    if (paged != kPagedScreens.end() && hub.*paged->page != paged->mainPage) {
        hub.*paged->page = paged->mainPage;
        hub.SceneTransition(paged->screen);
    } else {
        hub.SceneTransition(CurrentScene::Menu);
    }
}

}  // namespace

void BackButton(GameManager& hub) {
    // The start's boxes tell of what it found, and close like any other; but one that asks the player to
    // choose stays until they do, since its No may quit the game or drop what could not be kept.
    const Message* box = hub.currentScene == CurrentScene::Init ? hub.messages.Showing() : nullptr;
    if (box && box->buttons.size() > 1) return;
    if (IgnoresBackKey(hub) && !box) return;

    if (hub.messages.Showing()) {
        hub.messages.Dismiss();
    } else if (hub.currentScene == CurrentScene::Menu) {
        OpenQuitBox(hub);
    } else {
        LeavePage(hub);
    }
}

}  // namespace game
