#pragma once

#include <map>
#include <memory>

#include "game/lobby/frame/lobby_page.h"
#include "game/lobby/store/store_page.h"

namespace game {

/// The store: five lists of cards, to which it hands the taps and answers.
class PurchaseManager final : public LobbyPage<StoreScreen> {
public:
    explicit PurchaseManager(GameManager& hub);

    void Initialization() override;
    void UpdateInformation() override;
    ScrollList* CurrentList() override { return &current_->List(); }

    void VIPCheck() override { RewardUpdate(); }
    void RewardUpdate() override;
    void SwitchPage(Page page) override;

private:
    void Awake() override;
    /// Shows that list from its start, or the front page for any other value.
    void PageReset(Page page);

    std::map<Page, std::unique_ptr<StorePage>> pages_;
    /// Never null once it has woken.
    StorePage* current_ = nullptr;
};

}  // namespace game
