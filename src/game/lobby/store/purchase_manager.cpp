/*
 * Owns the store's pages and passes taps, answers and frames to the one that current_ points at.
 * Awake builds the pages and enters the routes once; the routes look up current_ when they fire,
 * so a change of page needs no new ones. PageReset is the one place that changes page afterwards.
 */
#include "game/lobby/store/purchase_manager.h"

#include "game/hub/game_manager.h"
#include "game/lobby/frame/widgets.h"
#include "game/lobby/router/navigation.h"
#include "game/lobby/store/coin_page.h"
#include "game/lobby/store/diamond_page.h"
#include "game/lobby/store/frame_page.h"
#include "game/lobby/store/item_page.h"

namespace game {

PurchaseManager::PurchaseManager(GameManager& hub) : LobbyPage(hub) {
    hub.purchase_Manager = this;
}

void PurchaseManager::Awake() {
    engine::Object& root = GetObject();
    // The front page's four cards fit side by side on any screen, so its row only gives under the finger.
    pages_[Page::MainPurchase] = std::make_unique<StorePage>(hub_, root.Require("Main"), ScrollOptions{});
    pages_[Page::Coin] = std::make_unique<CoinPage>(hub_, root.Require("Coin"));
    pages_[Page::Diamond] = std::make_unique<DiamondPage>(hub_, root.Require("Diamond"));
    pages_[Page::Other] = std::make_unique<ItemPage>(hub_, root.Require("Others"));
    pages_[Page::AvatarFrame] = std::make_unique<FramePage>(hub_, root.Require("Frame"));
    current_ = pages_[Page::MainPurchase].get();

    for (const char* name : {"btn_Buy", "btn_Exchange", "btn_purchase_buyframe"}) {
        // A button hangs directly under its card, so its parent's name tells the page which card
        // was tapped.
        hub_.routes.OnButton(name,
                             [this](engine::Object& button) { current_->Choose(button.Parent()->Name()); });
    }
    for (const BoxKind kind : {kExchange, kBuyFrame}) {
        hub_.routes.OnYes(CurrentScene::Purchase, kind, [this](const Message&) { current_->Confirm(); });
    }
    hub_.routes.OnYes(CurrentScene::Purchase, kTooFewDiamonds,
                      [this](const Message&) { GoToDaily(hub_, Page::Diamond); });
}

void PurchaseManager::Initialization() {
    PageReset(hub_.currentPurchasePage);
    // The name depends on the page PageReset settled on, so the reset comes first.
    Open(current_ == pages_[Page::MainPurchase].get() ? "Main_Purchase" : "Purchase");
}

void PurchaseManager::UpdateInformation() {
    current_->Update();
}

void PurchaseManager::RewardUpdate() {
    // A page that is hidden is written when it opens.
    if (GetObject().ActiveSelf()) current_->Refresh();
}

void PurchaseManager::SwitchPage(Page page) {
    // Read before PageReset moves current_ to another list; the new list then starts afresh and
    // glides to where the old one was heading.
    const float goal = current_->List().Goal();
    PageReset(page);
    current_->List().GlideTo(goal);
}

void PurchaseManager::PageReset(Page page) {
    // A page that is not in the map falls back to the front page, so at() cannot throw once Awake
    // has run.
    current_ = pages_.at(pages_.contains(page) ? page : Page::MainPurchase).get();
    ShowOnly(GetObject(), current_->Root().Name());
    // The list goes back to its start before the Refresh, since the frame page draws its dots and
    // arrows from the current position.
    current_->List().Reset();
    current_->Refresh();
}

}  // namespace game
