/*
 * Shows queued notices one by one: each opens, counts down, plays "Toast_Out" and is destroyed
 * when that ends, and a later update opens the next.
 */
#include "host/panels/toasts.h"

#include "engine/clips/animation.h"
#include "engine/engine.h"
#include "engine/graphics/text_mesh.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

namespace host {
namespace {

/// A longer queue would show news long after it was new.
constexpr std::size_t kMaxWaiting = 4;

}  // namespace

Toasts::Toasts(engine::Object& parent) : parent_(parent) {}

void Toasts::Show(Toast toast) {
    // With four waiting, a fifth pushes out the oldest of them; the toast on screen is not
    // counted.
    if (waiting_.size() == kMaxWaiting) waiting_.pop_front();
    waiting_.push_back(std::move(toast));
}

void Toasts::Update(float seconds) {
    if (!shown_) {
        if (waiting_.empty()) return;
        const Toast next = std::move(waiting_.front());
        waiting_.pop_front();
        Open(next);
        return;
    }

    auto& animation = shown_->Require<engine::Animation>();
    // The countdown includes the opening animation. "Toast_Out" starts once, in the update that
    // brings the time to 0 or below; later updates only wait for it to finish.
    if (secondsLeft_ > 0) {
        secondsLeft_ -= seconds;
        if (secondsLeft_ <= 0) animation.Play("Toast_Out");
    } else if (!animation.IsPlaying()) {
        shown_->GetEngine().GetWorld().DestroyImmediate(*shown_);
    }
}

void Toasts::Open(const Toast& toast) {
    shown_ = parent_->GetEngine().GetScenes().Instantiate("host/toast", parent_.Get());
    secondsLeft_ = toast.seconds;
    shown_->Require<engine::TextMesh>("Title").SetText(toast.title);
    shown_->Require<engine::TextMesh>(toast.title.empty() ? "Alone" : "Text").SetText(toast.text);
    shown_->Require<engine::Animation>().Play("Toast_In");
}

}  // namespace host
