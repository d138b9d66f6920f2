/*
 * Shows one chest and keeps its state, which goes from Closed through CanOpen to Opened and back
 * with `Reset`. `Open` does not check the state, so the caller does. A lock changes only the
 * looks: a locked chest still becomes ready when its time is up.
 */
#include "game/lobby/chest/chest_view.h"

#include "engine/clips/animation.h"
#include "engine/graphics/renderer.h"
#include "engine/scene/object.h"
#include "game/lobby/frame/widgets.h"
#include "record/amount_text.h"
#include "record/calendar.h"

namespace game {

bool ChestView::IsOpening() const {
    return root_->Require<engine::Animation>().IsPlaying("Chest_Open");
}

void ChestView::Reset(double coins, int coinLevel) {
    state_ = ChestState::Closed;
    // Stopped first, so that no clip goes on moving the parts that are put back below.
    root_->Require<engine::Animation>().Stop();
    root_->Require("Closed").SetLocalEulerAngles({0, 0, 0});
    SetShown(*root_, "Closed", true);
    SetShown(*root_, "Opened", false);
    SetShown(*root_, "Effects", false);
    SetCoin(*root_, "Amount/Icon", coinLevel);
    SetAmount(*root_, "Amount", record::CurrencyType(coins));
}

void ChestView::SetLocked(bool locked) {
    locked_ = locked;
    SetShown(*root_, "Lock", locked);
    root_->Require("Closed").ForEach([locked](engine::Object& part) {
        if (auto* picture = part.Get<engine::Renderer>())
            picture->SetColor(locked ? kGreyedOut : engine::kWhite);
    });
}

void ChestView::ShowCooldown(float seconds, const std::string& prompt) {
    // Passes only once after each `Reset`, so calling this every frame does not start the idle
    // clip over again.
    if (state_ == ChestState::Closed && seconds <= 0) {
        state_ = ChestState::CanOpen;
        if (!locked_) root_->Require<engine::Animation>().Play("Chest_Idle");
    }
    const bool ready = state_ == ChestState::CanOpen;
    SetShown(*root_, "Glow", ready && !locked_);
    // An opened chest is not ready either, so it shows the clock and the time that it is given.
    SetShown(*root_, "Counter/Clock", !ready);
    SetText(*root_, "Counter/Text",
            ready ? prompt : record::CountdownText(static_cast<std::int64_t>(seconds)));
}

void ChestView::Open(double coins) {
    state_ = ChestState::Opened;
    SetAmount(*root_, "Amount", record::CurrencyType(coins));
    auto& clips = root_->Require<engine::Animation>();
    clips.Play("Chest_Open");
    // Queued to follow the lid's clip. `IsOpening` looks for "Chest_Open" alone, so it turns false
    // when the sparkle takes over.
    clips.PlayQueued("Chest_Sparkle");
}

}  // namespace game
