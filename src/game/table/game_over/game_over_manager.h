#pragma once

#include "actions/action_tween.h"
#include "game/hub/screens.h"
#include "game/table/game_over/seat_column.h"
#include "game/table/game_over/settlement.h"

namespace engine {
class Animation;
class AudioSource;
}  // namespace engine

namespace game {

/// Settles each game and shows it: first a banner, then the score sheet. The flow calls its steps in
/// the order in which they stand here, and each button takes taps only once its panel is in.
class GameOverManager final : public GameOverScreen {
public:
    explicit GameOverManager(GameManager& hub);

    void PreGameOver() override;
    /// Brings in the banner.
    void Initialization();
    bool IsBannerComingIn() const;
    /// Shows the host's message under the banner, if it has one.
    void CheckInGameAlert();
    /// Fills the sheet, and lets the player ask for it.
    void GameOver();
    /// Whether the sheet is coming in or going out.
    bool IsPlaying() const;
    /// Counts every result and balance to its new value.
    void NextValue();
    /// Takes the sheet away.
    void Reset();

    double PlayerScore() const override { return game_.scores[rules::HandOrder::South]; }
    double PricePerCard() const override { return game_.stakes.pricePerCard; }
    void UpdatePlayerCoin() override;
    void HideGem() override;

    engine::AudioSource& Music() const { return *music_; }

private:
    /// The number that a tween counts.
    struct Counter {
        rules::HandOrder seat;
        bool isBalance;
    };

    void Awake() override;
    void ShowSheet();
    void Next();
    void Share();
    void NumberTweenCallBack(const actions::ActionTween::Delivery& delivery);
    void EnableButtons(const char* panel, bool enabled);
    const std::string& NameOf(rules::HandOrder seat) const;

    Settlement game_;
    rules::PerSeat<SeatColumn> columns_;
    engine::Handle<engine::Animation> gameOverEnd_Anim_;
    engine::Handle<engine::Animation> anim_GameOver_;
    engine::Handle<engine::Object> gem_Obj_;
    engine::Handle<engine::AudioSource> music_;
    engine::Handle<engine::AudioSource> effects_;
};

}  // namespace game
