#pragma once

#include <algorithm>

#include "engine/core/frame_time.h"

namespace vintrel {

/// A waiting time that the server told, running down in real time. It must not outlive the engine.
class Countdown {
public:
    /// One that is already over.
    Countdown() = default;
    Countdown(const engine::FrameTime& time, float seconds) : time_(&time), end_(time.realTime + seconds) {}

    float Remaining() const { return time_ ? static_cast<float>(std::max(0.0, end_ - time_->realTime)) : 0; }

private:
    const engine::FrameTime* time_ = nullptr;
    double end_ = 0;
};

}  // namespace vintrel
