#pragma once

#include "game/lobby/store/store_page.h"
#include "record/store_items.h"

namespace game {

/// Timed items for diamonds.
class ItemPage final : public StorePage {
public:
    ItemPage(GameManager& hub, engine::Object& root);

    void Refresh() override;
    void Choose(const std::string& card) override;
    void Confirm() override;

private:
    /// Tells the player if the chosen item would give nothing.
    bool RefuseNeedless() const;

    const record::StoreItem* chosen_ = nullptr;
};

}  // namespace game
