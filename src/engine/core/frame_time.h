#pragma once

#include <algorithm>
#include <cstdint>

namespace engine {

/// Time as the frames count it, in seconds.
struct FrameTime {
    /// A longer pause counts as this much scaled time, so that motion does not leap after a stall.
    static constexpr float kMaxDelta = 1.0F / 3;

    float timeScale = 1;
    float delta = 0;          ///< Scaled length of this frame.
    float unscaledDelta = 0;  ///< Real length of this frame.
    double time = 0;          ///< Scaled time since start-up.
    double realTime = 0;      ///< Real time since start-up.
    std::uint64_t frame = 0;

    void Advance(float realSeconds) {
        unscaledDelta = realSeconds;
        delta = std::min(realSeconds, kMaxDelta) * timeScale;
        time += delta;
        realTime += realSeconds;
        ++frame;
    }
};

}  // namespace engine
