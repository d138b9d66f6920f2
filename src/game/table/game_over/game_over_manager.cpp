/*
 * Settles a finished game, then presents it in two stages: a banner, and a score sheet whose
 * numbers count up. PreGameOver fills game_, which the later steps read, so it must run first. The
 * flow calls the public steps, while the buttons move things on through ShowSheet and Next, which
 * change the hub's scene state. Colliders are switched on and off per panel, so a button works
 * only during its own stage.
 */
#include "game/table/game_over/game_over_manager.h"

#include "actions/action_runner.h"
#include "actions/composites.h"
#include "engine/clips/animation.h"
#include "engine/display.h"
#include "engine/scene/collider.h"
#include "game/hub/advertisements.h"
#include "game/hub/game_manager.h"
#include "game/hub/progress.h"
#include "game/table/game_over/next_game.h"
#include "game/table/game_play_manager.h"
#include "record/amount_text.h"
#include "record/rooms.h"
#include "vintrel/vintrel.h"

namespace game {
namespace {

using engine::Animation;
using engine::SpriteRenderer;
using engine::TextMesh;
using rules::HandOrder;

constexpr float kCountSeconds = 0.5F;
// Indexed by seat; the Player column must fall to South, the seat that UpdatePlayerCoin and
// PlayerScore use.
constexpr rules::PerSeat<const char*> kColumnPaths{
    {"Sheet/Columns/CPU_3", "Sheet/Columns/CPU_1", "Sheet/Columns/CPU_2", "Sheet/Columns/Player"}};

}  // namespace

GameOverManager::GameOverManager(GameManager& hub) : GameOverScreen(hub) {
    // The answers in next_game.cpp reach this object through the hub, for example to set
    // hasAddedBet.
    hub.gameOver_Manager = this;
}

void GameOverManager::Awake() {
    engine::Object& root = GetObject();
    for (const HandOrder seat : rules::kSeats) columns_[seat] = SeatColumn(root.Require(kColumnPaths[seat]));
    gameOverEnd_Anim_ = root.Require<Animation>("End");
    anim_GameOver_ = root.Require<Animation>("Sheet");
    gem_Obj_ = root.Require("End/Gem");
    music_ = root.Require<engine::AudioSource>("Music");
    effects_ = root.Require<engine::AudioSource>("Effects");
    hub_.sounds.AddMusicSource(*music_);
    hub_.sounds.AddEffectSource(*effects_);

    // The name must match the one NextValue gives its tweens, as that is how their values find
    // this method.
    Expose<actions::ActionTween::Delivery>("NumberTweenCallBack",
                                           [this](const auto& it) { NumberTweenCallBack(it); });
    hub_.routes.OnButton("btn_End", [this] { ShowSheet(); });
    hub_.routes.OnButton("btn_Next", [this] { Next(); });
    hub_.routes.OnButton("btn_ScreenShot", [this] { Share(); });
    AddGameOverAnswers(hub_);
}

void GameOverManager::PreGameOver() {
    // Reading the flag also clears it, so a raise holds for one game unless the player raises
    // again.
    const bool raised = std::exchange(hasAddedBet, false);
    // PricePerCard still gives the last game's price here, because game_ is assigned only after
    // the arguments are evaluated. Successive raises therefore compound: a price of 100 becomes
    // 200, then 400. Without a raise it returns to the room's price.
    game_ = SettleRound(hub_, raised ? 2 * PricePerCard() : record::Room(hub_.currentLevel).price);
}

void GameOverManager::Initialization() {
    hub_.gamePlay_Manager->HideBetBanner();
    hub_.gamePlay_Manager->ShowMask();
    HideGem();
    // Both panels start deaf to taps: GameOver enables the first once the sheet is filled, and
    // NextValue the second.
    EnableButtons("End", false);
    EnableButtons("Sheet", false);

    const bool won = game_.PlayerWon();
    engine::Object& banner = gameOverEnd_Anim_->GetObject();
    banner.Require("Won").SetActive(won);
    banner.Require("Lost").SetActive(!won);
    banner.Require<TextMesh>("Lost/Text")
        .SetText(Fill(hub_.texts.Text("ScoreSheet", "WentOut"), "[Name]", NameOf(game_.result.winner)));
    // Made transparent before it is activated, so it does not flash up ahead of its fade-in.
    banner.SetAlpha(0);
    banner.SetActive(true);
    gameOverEnd_Anim_->Play("GameOver_End_In");
    effects_->PlayOneShot(won ? "win" : "lose");
}

bool GameOverManager::IsBannerComingIn() const {
    return gameOverEnd_Anim_->IsPlaying("GameOver_End_In");
}

void GameOverManager::CheckInGameAlert() {
    const vintrel::Fields messages = hub_.Backend().GetInGameAlertMessage();
    // The list must be tested before its first entry is read; an empty entry also means there is
    // nothing to show.
    if (messages.empty() || messages.front().empty()) return;
    gem_Obj_->SetActive(true);
    gem_Obj_->Require<TextMesh>("Text").SetText(messages.front());
    gem_Obj_->Require<Animation>().Play("Gem_In");
}

void GameOverManager::GameOver() {
    engine::Object& sheet = anim_GameOver_->GetObject();
    sheet.Require<TextMesh>("Stake/Text")
        .SetText(Fill(hub_.texts.Other("PPC"), "[ppc]", record::CurrencyType(PricePerCard())));

    const HandOrder winner = game_.result.winner;
    columns_[winner].WinnerTextCheck(NameOf(winner), WinnerLines(hub_, game_));
    for (const HandOrder loser : rules::OtherSeats(winner)) {
        columns_[loser].TextCheck(NameOf(loser), LoserLines(hub_, game_, loser), game_.result.hands[loser]);
    }
    // Shows the balances held in the settlement, from which NextValue then counts to the current
    // ones.
    for (const HandOrder seat : rules::kSeats) columns_[seat].ShowBalance(game_.stakes.balances[seat]);
    columns_[HandOrder::South].Root().Require<SpriteRenderer>("Frame").SetSprite(
        game_.PlayerWon() ? "frame2" : "gameover_frame_1");
    // The marker and the columns share a parent, so the winner's local position can be copied as
    // it is.
    sheet.Require("Columns/Win").SetLocalPosition(columns_[winner].Root().LocalPosition());
    // Comes last, so the player cannot call up a sheet that is still being filled.
    EnableButtons("End", true);
}

void GameOverManager::ShowSheet() {
    // Disabled at once, so a second tap cannot restart the clips or ask for another ad.
    EnableButtons("End", false);
    gameOverEnd_Anim_->Play("GameOver_End_Out");
    anim_GameOver_->Play("GameOver_In");
    hub_.sceneState = State::Calculating;
    ShowAd(hub_);
}

bool GameOverManager::IsPlaying() const {
    return anim_GameOver_->IsPlaying();
}

void GameOverManager::NextValue() {
    // Makes one tween whose Counter tells the callback which seat and which of its two numbers to
    // update.
    const auto count = [this](Counter counter, double from, double to) {
        return actions::ActionTween::Create(kCountSeconds, GetObject(), "NumberTweenCallBack", counter, from,
                                            to);
    };
    std::vector<actions::FinitePtr> tweens;
    for (const HandOrder seat : rules::kSeats) {
        // The end value is read from the live coins, so the game must already be booked. The
        // result below counts from zero instead.
        tweens.push_back(count({seat, true}, game_.stakes.balances[seat], CoinsOf(hub_, seat)));
        tweens.push_back(count({seat, false}, 0, game_.scores[seat]));
    }
    // Spawn runs the tweens side by side, so all the numbers finish together after half a second.
    actions::ActionRunner::RunAction(GetObject(), actions::Spawn::Create(tweens));
    effects_->PlayOneShot("coins");
    EnableButtons("Sheet", true);
}

void GameOverManager::NumberTweenCallBack(const actions::ActionTween::Delivery& delivery) {
    // The cast must name exactly the type that NextValue passed in, or it throws.
    const auto [seat, isBalance] = std::any_cast<Counter>(delivery.parameter);
    if (!isBalance) return columns_[seat].ShowResult(delivery.value);
    columns_[seat].ShowBalance(delivery.value);
    // Keeps the seat's plate on the table in step with the sheet.
    hub_.gamePlay_Manager->SeatAt(seat).plate.ShowCoins(delivery.value);
}

void GameOverManager::Share() {
    const engine::Picture picture = GetEngine().GetDisplay().Capture(GetEngine());
    // The name is blanked in the text because the player's name is put in front of it below.
    const std::string body = Fill(
        hub_.texts.Other(game_.PlayerWon() ? "ScreenShare_Body_Win" : "ScreenShare_Body_Lose"), "[Name]", "");
    // The picture is a local, so the pointer passed here is good only until this method returns.
    hub_.Backend().Share("《" + hub_.texts.Other("Game") + "》",
                         hub_.gameSave.PlayerName + Fill(body, "[Coin]", record::CurrencyType(PlayerScore())),
                         &picture);
    ReportProgress(hub_, Achievement::Shares, 1);
}

void GameOverManager::Next() {
    // Blocks further taps while the sheet is on its way out; the sheet itself leaves later, in
    // Reset.
    EnableButtons("Sheet", false);
    HideGem();
    hub_.sceneState = State::Reset;
    hub_.SaveGame();
}

// Stopping the tweens comes first, so that no late value overwrites the refreshed plates or the
// cleared columns. Plates caught in mid-count are then brought up to date from the real balances.
void GameOverManager::Reset() {
    // The player may go on before the counting has ended.
    actions::ActionRunner::StopAllActions(GetObject());
    hub_.gamePlay_Manager->UpdatePlayerCurrency();
    hub_.gamePlay_Manager->HideMask();
    for (SeatColumn& column : columns_) column.Clear();
    anim_GameOver_->Play("GameOver_Out");
}

void GameOverManager::UpdatePlayerCoin() {
    // Sets the number directly, without counting, for a balance that changes while the sheet is
    // up.
    columns_[HandOrder::South].ShowBalance(hub_.gameSave.Currency);
}

void GameOverManager::HideGem() {
    gem_Obj_->SetActive(false);
}

void GameOverManager::EnableButtons(const char* panel, bool enabled) {
    GetObject().Require(panel).ForEach([enabled](engine::Object& part) {
        // Parts without a box collider are passed over, so a panel may mix buttons with plain art.
        if (auto* collider = part.Get<engine::BoxCollider>()) collider->SetEnabled(enabled);
    });
}

const std::string& GameOverManager::NameOf(HandOrder seat) const {
    return hub_.gamePlay_Manager->SeatAt(seat).plate.Name();
}

}  // namespace game
