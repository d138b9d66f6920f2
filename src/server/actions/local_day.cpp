#include "server/actions/local_day.h"

#include <chrono>
#include <ctime>

namespace server {
namespace {

constexpr std::time_t kSecondsPerDay = std::chrono::seconds(std::chrono::days(1)).count();

/// Only localtime_r is asked, never mktime: glibc's mktime reads the zone again on every call and, in a
/// process without TZ, frees and copies its name each time, under a lock of its own that ThreadSanitizer
/// cannot see, so that the writer and the readers asking at once would be reported as a race.
std::int64_t DayNumber(std::time_t second) {
    std::tm local{};
    localtime_r(&second, &local);
    const std::chrono::sys_seconds there{std::chrono::seconds(second + local.tm_gmtoff)};
    return std::chrono::floor<std::chrono::days>(there).time_since_epoch().count();
}

}  // namespace

LocalDay LocalDayAt(std::chrono::sys_seconds moment) {
    const std::time_t now = moment.time_since_epoch().count();
    const std::int64_t today = DayNumber(now);
    // The next day begins at the first second that belongs to a later one, which is not the local midnight
    // where the clocks skip it. No zone sets its clocks back by a day, so it comes within two. The search
    // takes every second after one of a later day to be of a later day too. Where the clocks go back across
    // midnight, from 00:30 to 23:30 say, the first half hour of the next day is followed by another half hour
    // of this one, and the search may find the second midnight, an hour late, in place of the first.
    std::time_t before = now;
    std::time_t after = now + 2 * kSecondsPerDay;
    while (after - before > 1) {
        const std::time_t middle = before + (after - before) / 2;
        (DayNumber(middle) > today ? after : before) = middle;
    }
    return {today, after - now};
}

}  // namespace server
