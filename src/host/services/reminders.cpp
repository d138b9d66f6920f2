/*
 * Keeps toasts by id with the Unix time at which each is due, and shows the due ones on Update().
 */
#include "host/services/reminders.h"

#include <algorithm>
#include <limits>

#include "engine/core/clock.h"
#include "engine/engine.h"

namespace host {

void Reminders::Plan(const std::string& id, std::string title, std::string text, std::int64_t delaySeconds,
                     int repeatSeconds) {
    // A negative delay falls due at the next Update(), and the upper bound keeps the sum with the
    // clock from overflowing.
    const auto delay = std::clamp<std::int64_t>(delaySeconds, 0, std::numeric_limits<int>::max());
    planned_[id] = {{std::move(title), std::move(text), Toasts::kLongSeconds},
                    desk_.engine.GetClock().UnixSeconds() + delay,
                    repeatSeconds};
}

void Reminders::Update() {
    const std::int64_t now = desk_.engine.GetClock().UnixSeconds();
    for (auto& [id, reminder] : planned_) {
        if (reminder.due > now) continue;
        desk_.toasts.Show(reminder.toast);

        // The repeats that were slept through are skipped.
        const int repeat = reminder.repeatSeconds;
        // Due at 100, every 60, now 250: (150 / 60 + 1) * 60 = 180, so next at 280.
        if (repeat > 0) reminder.due += ((now - reminder.due) / repeat + 1) * repeat;
    }
    // Repeats now lie after `now`, so this removes just the single reminders that were shown.
    std::erase_if(planned_, [now](const auto& entry) { return entry.second.due <= now; });
}

}  // namespace host
