#include "game/hub/notifications.h"

#include "game/hub/game_manager.h"
#include "vintrel/vintrel_gamble.h"
#include "vintrel/vintrel.h"

namespace game {
namespace {

constexpr const char* kChestReady = "3000";
constexpr const char* kSignInToday = "4000";
constexpr const char* kSignInDaily = "4001";
constexpr int kReminderHour = 19;

void Plan(GameManager& hub, const char* id, std::string_view textKey, std::int64_t delay, int repeat = 0) {
    hub.Backend().RegisterNotification(id, "icon", hub.texts.Other("Game"), hub.texts.Text("Notification", textKey),
                                       static_cast<int>(delay), repeat);
}

}  // namespace

void RegisterNotifications(GameManager& hub) {
    if (!hub.bootupComplete) return;
    CancelAllNotifications(hub);

    if (const float cooldown = hub.Gamble().TreasureCooldown(); cooldown > 0) Plan(hub, kChestReady, "Chest", static_cast<std::int64_t>(cooldown));

    const record::Timestamp now = hub.Now();
    const record::Timestamp untilTonight = record::LocalHour(now, 0, kReminderHour) - now;
    if (!hub.isSignedInToday && untilTonight > 0) Plan(hub, kSignInToday, "SignIn", untilTonight);
    Plan(hub, kSignInDaily, "SignIn", record::LocalHour(now, 1, kReminderHour) - now, record::kSecondsPerDay);
}

void CancelAllNotifications(GameManager& hub) {
    for (const char* id : {kChestReady, kSignInToday, kSignInDaily}) hub.Backend().CancelNotification(id);
}

}  // namespace game
