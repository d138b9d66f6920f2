/*
 * Converts between Unix seconds and the local calendar, and finds hours on later days by going to
 * calendar fields and back, so that the system's time zone rules apply.
 */
#include "record/calendar.h"

#include <ctime>

#include <fmt/core.h>

namespace record {
namespace {

constexpr int kYearZero = 1900;
constexpr Timestamp kEndOfYear9999 = 253402300799;

}  // namespace

LocalTime ReturnTimestamp(Timestamp moment) {
    const std::time_t seconds = moment;
    std::tm local{};
    // The range is tested before the conversion; a refused moment returns LocalTime's defaults.
    if (moment < -kEndOfYear9999 || moment > kEndOfYear9999 || !localtime_r(&seconds, &local)) return {};
    return {local.tm_year + kYearZero,
            local.tm_mon + 1,
            local.tm_mday,
            local.tm_hour,
            local.tm_min,
            local.tm_sec};
}

Timestamp GetTimestamp(const LocalTime& time) {
    // A std::tm counts months from 0 and years from 1900. The -1 lets mktime work out whether
    // summer time applies.
    std::tm local{.tm_sec = time.second,
                  .tm_min = time.minute,
                  .tm_hour = time.hour,
                  .tm_mday = time.day,
                  .tm_mon = time.month - 1,
                  .tm_year = time.year - kYearZero,
                  .tm_isdst = -1};
    return std::mktime(&local);
}

Timestamp LocalHour(Timestamp now, int daysLater, int hour) {
    const LocalTime today = ReturnTimestamp(now);
    // Adding to the day rather than adding 86400 seconds keeps the hour right when a day has 23 or
    // 25 hours. January 30 plus 3 is day 33, which mktime turns into February 2.
    return GetTimestamp({today.year, today.month, today.day + daysLater, hour});
}

Timestamp LocalMidnight(Timestamp now, int daysLater) {
    return LocalHour(now, daysLater, 0);
}

std::string CountdownText(std::int64_t seconds) {
    // 90125 seconds are 25 hours, 2 minutes and 5 seconds, shown as "01:02:05".
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
}

}  // namespace record
