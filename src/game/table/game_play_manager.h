#pragma once

#include <memory>
#include <vector>

#include "engine/core/routine.h"
#include "game/hub/screens.h"
#include "game/table/seat.h"
#include "rules/round.h"
#include "vintrel/gamble/players.h"

namespace engine {
class AudioSource;
}

namespace game {

/// The card table, as the rest of the game sees it. The work is done by the classes beside it.
class GamePlayManager final : public TableScreen {
public:
    explicit GamePlayManager(GameManager& hub);
    ~GamePlayManager() override;

    void Activate() override;
    void ColorCheck() override;
    void Deactivate() override;
    void SetOpponents(bool found) override;
    void SetSpeed() override;
    void HideMask() override;
    void UpdatePlayerCurrency() override;

    /// Clears the table and deals, one card a frame; then sets `State::Playing`.
    void DrawCards();
    /// One frame of the turns. A finished round is settled by the game-over screen's `PreGameOver`,
    /// after which the state is `State::EnteringGameOver`.
    void PlayCards();
    /// One frame of the player's input, after `PlayCards`.
    void TouchDetection();
    /// The same for a pointer that only works the buttons.
    void MouseDetection();
    /// Whether a seat's play, pass or win is still being shown.
    bool IsPlaying() const;

    /// The round under way, or the last one with its result.
    const rules::Round& CurrentRound() const;
    Seat& SeatAt(rules::HandOrder order);
    /// The next deal, and no later one, gives out these cards. Hands may be short, but one of them
    /// must hold the lowest card.
    void ArrangeNextDeal(const rules::PerSeat<rules::Hand>& hands);

    engine::AudioSource& Music() const;
    /// Darkens the table and keeps taps from it.
    void ShowMask();
    void HideBetBanner();

    /// How many times in a row the stake has been raised.
    int currentBetCounts = 0;
    /// Set by the settlement.
    bool didPlayerWin = false;

private:
    struct Pieces;

    void Awake() override;
    void Update() override;
    void LanguageSetting();
    void CloseSettings();
    void Leave();
    void Clear();
    engine::Routine DealAndBegin();

    std::unique_ptr<Pieces> pieces_;
    std::vector<vintrel::Friend> cpu_Infos_;
    std::optional<rules::PerSeat<rules::Hand>> arranged_;
};

}  // namespace game
