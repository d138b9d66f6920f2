#pragma once

#include <chrono>
#include <cstdint>

namespace server {

/// A calendar day by the time zone of the process.
struct LocalDay {
    /// Days since 1 January 1970 there.
    std::int64_t number;
    /// Until the next day begins: 24 hours, or another length where the clocks change.
    std::int64_t secondsLeft;
};

LocalDay LocalDayAt(std::chrono::sys_seconds moment);

}  // namespace server
