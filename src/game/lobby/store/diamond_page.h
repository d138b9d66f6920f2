#pragma once

#include "game/lobby/store/store_page.h"
#include "record/calendar.h"

namespace game {

/// Diamonds for money. Until the player is a member, the first card sells the subscription instead.
class DiamondPage final : public StorePage {
public:
    DiamondPage(GameManager& hub, engine::Object& root);

    void Refresh() override;
    void Choose(const std::string& card) override;
    void Update() override;

private:
    void DrawPack(int pack);
    void DrawBanner();

    /// The record's `buyTime` when the cards were written, which decides their bonus.
    record::Timestamp shownBuyTime_ = 0;
};

}  // namespace game
