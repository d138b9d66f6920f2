#pragma once

#include "game/lobby/frame/lobby_page.h"

namespace game {

/// The titles screen: a front page, the ladder of titles that are bought in order, and the coin upgrade.
class TitlesManager final : public LobbyPage<> {
public:
    explicit TitlesManager(GameManager& hub);

    void Initialization() override;
    bool IsPlaying() const override;
    void Close() override;
    ScrollList* CurrentList() override { return upgradePage_ == Page::Titles ? &list_ : nullptr; }

private:
    void Awake() override;

    void OpenLadder();
    /// Redraws the cards, and sends the list to the next title.
    void Reset();
    void OfferNextTitle();
    void BuyNextTitle();

    Page upgradePage_ = Page::MainUpgrade;
    /// Its cards are made when it first shows.
    ScrollList list_;
    engine::Handle<engine::Animation> upgrade_Anim_;
};

}  // namespace game
