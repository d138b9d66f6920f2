#pragma once

#include <cstdint>
#include <deque>
#include <span>
#include <vector>

#include "engine/core/geometry.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A finger, or the mouse while its left button is down, in screen points.
struct Touch {
    std::int64_t fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0};
    Vec2 deltaPosition{0};
};

/// The touches and keys of the current frame. A touch always begins in one frame, where it went
/// down, and ends in a later one, however short it was.
class Input {
public:
    std::span<const Touch> Touches() const;
    /// Whether the back key (Escape) went down this frame.
    bool BackPressed() const;
    /// The notches that the mouse wheel turned this frame; positive away from the player.
    int Wheel() const;
    /// Where the mouse or the first finger was last seen.
    Vec2 PointerPosition() const;

    /// Hides this frame's touches, wheel and back key from everything updated later; for overlays.
    void Consume();

    // Fed by the display or a script; it shows from the next BeginFrame on.
    void FingerDown(std::int64_t finger, Vec2 point);
    void FingerMove(std::int64_t finger, Vec2 point);
    void FingerUp(std::int64_t finger, Vec2 point);
    void CancelTouches();
    void PressBack();
    void TurnWheel(int notches);

    void BeginFrame();

private:
    struct Event {
        enum class Kind { Down, Move, Up, Cancel, Back };

        Kind kind;
        std::int64_t finger = 0;
        Vec2 point{0};
    };

    /// False when the event has to wait, because it would hide what this frame already shows.
    bool Apply(const Event& event);
    bool ApplyToFinger(const Event& event);

    std::deque<Event> events_;
    std::vector<Touch> touches_;
    Vec2 pointer_{0};
    int wheel_ = 0;
    int nextWheel_ = 0;
    bool back_ = false;
    bool consumed_ = false;
};

}  // namespace engine
