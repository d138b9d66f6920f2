/*
 * Gives the calendar time through one interface, taken either from the system or from a value
 * moved by hand, so that code holding a Clock can run on both.
 */
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>

namespace engine {

/// The calendar clock. Any thread may read it.
class Clock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    virtual ~Clock() = default;
    virtual TimePoint Now() const = 0;

    std::int64_t UnixSeconds() const {
        // Floor rounds down before 1970 as well: -1.5 seconds gives -2, where a plain cast would
        // give -1.
        return std::chrono::floor<std::chrono::seconds>(Now().time_since_epoch()).count();
    }
};

class SystemClock final : public Clock {
public:
    TimePoint Now() const override { return std::chrono::system_clock::now(); }
};

/// A clock that moves only when told to.
class ManualClock final : public Clock {
public:
    explicit ManualClock(std::int64_t unixSeconds) : now_(TimePoint(std::chrono::seconds(unixSeconds))) {}

    TimePoint Now() const override { return now_; }

    void Advance(double seconds) {
        // Loading and storing are two steps, so calls to Advance must not overlap; readers on
        // other threads see the time before or after.
        now_ = Now() + std::chrono::round<TimePoint::duration>(std::chrono::duration<double>(seconds));
    }

private:
    std::atomic<TimePoint> now_;
};

}  // namespace engine
