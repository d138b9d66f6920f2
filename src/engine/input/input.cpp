/*
 * Turns input reported at any moment into one steady picture per frame. The feeding calls only
 * store it; BeginFrame first ages the touches, then applies queued events in order until one has
 * to wait, and everything behind that one waits too. The wheel skips the queue and adds up in
 * nextWheel_. Consume hides touches, wheel and back key until the next BeginFrame, while the
 * pointer stays readable.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

bool IsOver(const Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}

bool IsStationary(const Touch& touch) {
    return touch.phase == TouchPhase::Stationary;
}

void MoveTo(Touch& touch, Vec2 point, TouchPhase phase) {
    touch.deltaPosition += point - touch.position;
    touch.position = point;
    touch.phase = phase;
}

}  // namespace

std::span<const Touch> Input::Touches() const {
    return consumed_ ? std::span<const Touch>() : touches_;
}

bool Input::BackPressed() const {
    return back_ && !consumed_;
}

int Input::Wheel() const {
    return consumed_ ? 0 : wheel_;
}

Vec2 Input::PointerPosition() const {
    return pointer_;
}

void Input::Consume() {
    consumed_ = true;
}

void Input::FingerDown(std::int64_t finger, Vec2 point) {
    events_.push_back({Event::Kind::Down, finger, point});
}

void Input::FingerMove(std::int64_t finger, Vec2 point) {
    events_.push_back({Event::Kind::Move, finger, point});
}

void Input::FingerUp(std::int64_t finger, Vec2 point) {
    events_.push_back({Event::Kind::Up, finger, point});
}

void Input::CancelTouches() {
    events_.push_back({Event::Kind::Cancel});
}

void Input::PressBack() {
    events_.push_back({Event::Kind::Back});
}

void Input::TurnWheel(int notches) {
    nextWheel_ += notches;
}

void Input::BeginFrame() {
    wheel_ = std::exchange(nextWheel_, 0);
    consumed_ = false;
    back_ = false;
    // A touch that is over has been shown for one frame; it leaves before new events are applied,
    // so its finger id can begin again.
    std::erase_if(touches_, IsOver);
    for (Touch& touch : touches_) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = Vec2(0);
    }

    while (!events_.empty() && Apply(events_.front())) events_.pop_front();
    if (!touches_.empty()) pointer_ = touches_.front().position;
}

bool Input::Apply(const Event& event) {
    if (event.kind == Event::Kind::Back) return !std::exchange(back_, true);
    if (event.kind != Event::Kind::Cancel) return ApplyToFinger(event);

    // Canceling overwrites the phase, so it waits until no touch has news. With no touches it
    // passes without effect.
    if (!std::ranges::all_of(touches_, IsStationary)) return false;
    for (Touch& touch : touches_) touch.phase = TouchPhase::Canceled;
    return true;
}

// Lets a finger change phase once a frame, though its moves add up. Down, move and up queued
// together show as Began, Moved and Ended in three successive frames.
bool Input::ApplyToFinger(const Event& event) {
    const auto touch = std::ranges::find(touches_, event.finger, &Touch::fingerId);
    if (touch == touches_.end()) {
        if (event.kind == Event::Kind::Down)
            touches_.push_back({event.finger, TouchPhase::Began, event.point});
        // A move or lift of a finger that is not down, such as a hovering mouse, only sets the
        // pointer.
        pointer_ = event.point;
        return true;
    }

    if (event.kind == Event::Kind::Move) {
        if (event.point == touch->position) return true;
        if (!IsStationary(*touch) && touch->phase != TouchPhase::Moved) return false;
        MoveTo(*touch, event.point, TouchPhase::Moved);
        return true;
    }

    if (!IsStationary(*touch)) return false;
    if (event.kind == Event::Kind::Down) {
        // Its lifting was never reported: the old touch ends now and the new one begins next frame.
        touch->phase = TouchPhase::Canceled;
        return false;
    }
    MoveTo(*touch, event.point, TouchPhase::Ended);
    return true;
}

}  // namespace engine
