#pragma once

#include <cstdint>
#include <string>

namespace record {

/// Unix seconds: the form of every date in the record.
using Timestamp = std::int64_t;

inline constexpr Timestamp kSecondsPerDay = 86400;

/// A moment as the player's calendar and clock show it.
struct LocalTime {
    int year = 1970, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;

    bool operator==(const LocalTime&) const = default;
};

/// The local date and time of a moment; a moment beyond the calendar reads as the start of 1970.
LocalTime ReturnTimestamp(Timestamp moment);

/// The moment of a local date and time. Fields out of range carry over, so day 32 is in the next month.
Timestamp GetTimestamp(const LocalTime& time);

/// The given hour o'clock on the day `daysLater` days after that of `now`.
Timestamp LocalHour(Timestamp now, int daysLater, int hour);

/// The midnight that begins the day `daysLater` days after that of `now`.
Timestamp LocalMidnight(Timestamp now, int daysLater = 0);

/// A waiting time as "01:02:05". Whole days are left out.
std::string CountdownText(std::int64_t seconds);

}  // namespace record
