#pragma once

#include <string_view>
#include <vector>

#include "record/calendar.h"

namespace game {

class GameManager;

/// One local notification. Its times are in seconds; a `repeat` of 0 means once.
struct Reminder {
    std::string_view id;
    /// In the text section "Notification".
    std::string_view textKey;
    int delay = 0;
    int repeat = 0;

    bool operator==(const Reminder&) const = default;
};

/// The chest once it is ready, and signing in at 19:00 on every day on which it is still to be done.
std::vector<Reminder> PlanReminders(record::Timestamp now, float chestCooldown, bool signedInToday);

/// Hands the host a fresh plan; nothing before the boot is complete.
void RegisterNotifications(GameManager& hub);

void CancelAllNotifications(GameManager& hub);

}  // namespace game
