/*
 * Runs one panel at a time, from opening through its buttons to the end of its closing animation.
 * While a panel is live both current_ and shown_ are set; during the fade only shown_ remains, and
 * that still blocks the next panel and the game's input.
 */
#include "host/panels/panel_queue.h"

#include "engine/clips/animation.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/scene/collider.h"
#include "engine/scene/world.h"

namespace host {

using engine::Animation;
using engine::Object;
using engine::TouchPhase;

PanelQueue::PanelQueue(Object& parent) : parent_(parent) {}

void PanelQueue::Update(float seconds) {
    engine::Engine& engine = parent_->GetEngine();

    // A panel comes and goes only between touches, so that the game sees each one whole or not at all.
    if (!current_ && engine.GetInput().Touches().empty()) {
        // Destroying the objects empties the handle, so the next panel can open in this same
        // frame.
        if (shown_ && !shown_->Require<Animation>().IsPlaying()) engine.GetWorld().DestroyImmediate(*shown_);
        if (!shown_ && !panels_.empty()) OpenNext();
    }
    if (!shown_) return;

    if (current_) Run(*current_, seconds);
    engine.GetInput().Consume();
}

void PanelQueue::OpenNext() {
    auto panel = std::move(panels_.front());
    panels_.pop_front();
    shown_ = panel->Open(*parent_);
    shown_->Require<Animation>().Play("Open");
    current_ = std::move(panel);
}

void PanelQueue::Run(Panel& panel, float seconds) {
    const engine::Input& input = parent_->GetEngine().GetInput();
    if (input.BackPressed()) {
        panel.Dismiss();
    } else if (!input.Touches().empty()) {
        Follow(input.Touches().front(), panel);
    }
    // A button or the back key may have closed the panel already, and its own update may close it
    // too, hence two checks.
    if (!panel.Closed()) panel.Update(seconds);
    if (!panel.Closed()) return;

    shown_->Require<Animation>().Play("Close");
    current_.reset();
}

void PanelQueue::Follow(const engine::Touch& touch, Panel& panel) {
    if (touch.phase == TouchPhase::Moved || touch.phase == TouchPhase::Stationary) return;

    // Any press ends here, wherever the finger is now, so a button never stays pressed.
    Object* released = std::exchange(pressed_, nullptr).Get();
    if (released != nullptr) released->Require<Animation>("Face").Play("Release");

    Object* button = ButtonAt(touch);
    if (button == nullptr) return;
    if (touch.phase == TouchPhase::Began) {
        pressed_ = button;
        button->Require<Animation>("Face").Play("Press");
    } else if (touch.phase == TouchPhase::Ended && button == released) {
        const bool dismisses = button->Name() == "Close" || button->Name() == "Cancel";
        dismisses ? panel.Dismiss() : panel.Press(*button);
    }
}

Object* PanelQueue::ButtonAt(const engine::Touch& touch) const {
    Object* hit = engine::Raycast(parent_->GetEngine(), touch.position);
    return hit != nullptr && hit->Tag() == "HostButton" ? hit : nullptr;
}

}  // namespace host
