/*
 * Works out which local reminders are due as plain data, then hands them to the backend. The
 * planning takes the time, the cooldown and the sign-in flag as arguments and reads nothing from
 * the hub. Registering starts by cancelling, so each call replaces the previous plan.
 */
#include "game/hub/notifications.h"

#include <cmath>

#include "game/hub/game_manager.h"
#include "record/converters.h"
#include "vintrel/vintrel.h"
#include "vintrel/vintrel_gamble.h"

namespace game {
namespace {

constexpr const char* kChestReady = "3000";
constexpr const char* kSignInToday = "4000";
constexpr const char* kSignInDaily = "4001";
constexpr int kReminderHour = 19;

}  // namespace

std::vector<Reminder> PlanReminders(record::Timestamp now, float chestCooldown, bool signedInToday) {
    // Seconds until 19:00 local time, negative once that hour is past: at 18:00 today's value is
    // 3600, at 20:00 it is -3600 and today's reminder is left out.
    const auto untilEvening = [now](int daysLater) {
        return static_cast<int>(record::LocalHour(now, daysLater, kReminderHour) - now);
    };

    std::vector<Reminder> plan;
    if (chestCooldown > 0)
        plan.push_back({kChestReady, "Chest", record::ConvertInt(std::floor(chestCooldown))});
    if (!signedInToday && untilEvening(0) > 0) plan.push_back({kSignInToday, "SignIn", untilEvening(0)});
    // The repeating reminder starts tomorrow, whether or not today is done, because today has its
    // own single one.
    plan.push_back({kSignInDaily, "SignIn", untilEvening(1), record::kSecondsPerDay});
    return plan;
}

void RegisterNotifications(GameManager& hub) {
    if (!hub.bootupComplete) return;

    CancelAllNotifications(hub);
    for (const Reminder& reminder :
         PlanReminders(hub.Now(), hub.Gamble().TreasureCooldown(), hub.isSignedInToday)) {
        hub.Backend().RegisterNotification(std::string(reminder.id), "icon", hub.texts.Other("Game"),
                                           hub.texts.Text("Notification", reminder.textKey), reminder.delay,
                                           reminder.repeat);
    }
}

void CancelAllNotifications(GameManager& hub) {
    // An id that the plan uses must also stand here, or its old reminder would outlive a new plan.
    for (const char* id : {kChestReady, kSignInToday, kSignInDaily}) hub.Backend().CancelNotification(id);
}

}  // namespace game
