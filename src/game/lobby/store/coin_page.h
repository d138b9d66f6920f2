#pragma once

#include "game/lobby/store/store_page.h"

namespace game {

/// Coins for diamonds, at a rate that grows with the player's room.
class CoinPage final : public StorePage {
public:
    CoinPage(GameManager& hub, engine::Object& root);

    void Refresh() override;
    void Choose(const std::string& card) override;
    void Confirm() override;

private:
    double CoinsFor(int diamonds) const;

    /// The minimum of the room above the player's, as it was when the cards were written.
    double nextRoomMinimum_ = 0;
    int chosenPrice_ = 0;
};

}  // namespace game
