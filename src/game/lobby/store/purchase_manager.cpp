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
    pages_[Page::Coin] = std::make_unique<CoinPage>(hub_, root.Require("Coin"));
    pages_[Page::Diamond] = std::make_unique<DiamondPage>(hub_, root.Require("Diamond"));
    pages_[Page::Other] = std::make_unique<ItemPage>(hub_, root.Require("Others"));
    pages_[Page::AvatarFrame] = std::make_unique<FramePage>(hub_, root.Require("Frame"));

    for (const char* name : {"btn_Buy", "btn_Exchange", "btn_purchase_buyframe"}) {
        hub_.routes.OnButton(name, [this](engine::Object& button) {
            if (current_) current_->Choose(button.Parent()->Name());
        });
    }
    for (const BoxKind kind : {kExchange, kBuyFrame}) {
        hub_.routes.OnYes(CurrentScene::Purchase, kind, [this](const Message&) {
            if (current_) current_->Confirm();
        });
    }
    hub_.routes.OnYes(CurrentScene::Purchase, kTooFewDiamonds, [this](const Message&) { GoToDaily(hub_, Page::Diamond); });
}

void PurchaseManager::Initialization() {
    PageReset(hub_.currentPurchasePage);
    Open(current_ ? "Purchase" : "Main_Purchase");
}

void PurchaseManager::UpdateInformation() {
    if (current_) current_->Update();
}

void PurchaseManager::RewardUpdate() {
    // A page that is hidden is written when it opens.
    if (current_ && GetObject().ActiveSelf()) current_->Refresh();
}

void PurchaseManager::SwitchPage(Page page) {
    const float goal = current_ ? current_->List().Goal() : 0;
    PageReset(page);
    if (current_) current_->List().GlideTo(goal);
}

void PurchaseManager::PageReset(Page page) {
    current_ = nullptr;
    for (const auto& [key, list] : pages_) {
        list->Root().SetActive(key == page);
        if (key == page) current_ = list.get();
    }
    SetShown(GetObject(), "Main", !current_);
    if (!current_) return;

    current_->List().Reset();
    current_->Refresh();
}

}  // namespace game
