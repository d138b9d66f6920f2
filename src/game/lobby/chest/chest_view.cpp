#include "game/lobby/chest/chest_view.h"

#include <fmt/core.h>

#include "engine/clips/animation.h"
#include "engine/graphics/renderer.h"
#include "engine/scene/object.h"
#include "game/lobby/frame/widgets.h"
#include "record/amount_text.h"

namespace game {

std::string CountdownText(float seconds) {
    const auto whole = static_cast<std::int64_t>(seconds);
    return fmt::format("{:02}:{:02}:{:02}", whole / 3600 % 24, whole / 60 % 60, whole % 60);
}

bool ChestView::IsOpening() const {
    return root_->Require<engine::Animation>().IsPlaying("Chest_Open");
}

void ChestView::Reset(double coins, int coinLevel) {
    state_ = ChestState::Closed;
    root_->Require<engine::Animation>().Stop();
    root_->Require("Closed").SetLocalEulerAngles({0, 0, 0});
    SetShown(*root_, "Closed", true);
    SetShown(*root_, "Opened", false);
    SetShown(*root_, "Effects", false);
    SetSprite(*root_, "Reward/Coin", fmt::format("s_coin_{}", coinLevel));
    SetText(*root_, "Reward/Text", record::CurrencyType(coins));
}

void ChestView::SetLocked(bool locked) {
    locked_ = locked;
    SetShown(*root_, "Lock", locked);
    root_->Require("Closed").ForEach([locked](engine::Object& part) {
        if (auto* picture = part.Get<engine::Renderer>()) picture->SetColor(locked ? kGreyedOut : engine::kWhite);
    });
}

void ChestView::ShowCooldown(float seconds, const std::string& prompt) {
    if (state_ == ChestState::Closed && seconds <= 0) {
        state_ = ChestState::CanOpen;
        if (!locked_) root_->Require<engine::Animation>().Play("Chest_Idle");
    }
    const bool ready = state_ == ChestState::CanOpen;
    SetShown(*root_, "Glow", ready && !locked_);
    SetShown(*root_, "Counter/Clock", !ready);
    SetText(*root_, "Counter/Text", ready ? prompt : CountdownText(seconds));
}

void ChestView::Open(double coins) {
    state_ = ChestState::Opened;
    SetText(*root_, "Reward/Text", record::CurrencyType(coins));
    auto& clips = root_->Require<engine::Animation>();
    clips.Play("Chest_Open");
    clips.PlayQueued("Chest_Sparkle");
}

}  // namespace game
