#pragma once

#include "game/lobby/store/store_page.h"
#include "record/avatar_frame.h"

namespace game {

/// Every avatar frame around the player's own picture, five to a page, to buy and to wear.
class FramePage final : public StorePage {
public:
    FramePage(GameManager& hub, engine::Object& root);

    void Refresh() override;
    void Choose(const std::string& card) override;
    void Confirm() override;

private:
    void SpawnCards();
    void DrawCard(const record::AvatarFrame& frame);
    /// Marks the current page among the dots.
    void ChangePage();
    void Wear(const std::string& id);

    record::AvatarFrame selectedAvatarFrame_;
};

}  // namespace game
