#include "game/hub/new_day.h"

#include <utility>

#include "game/hub/game_manager.h"
#include "game/hub/screens.h"
#include "record/counters.h"
#include "vintrel/vintrel_gamble.h"

namespace game {

bool TurnDay(GameManager& hub) {
    if (!hub.recordLoaded || !record::StartDay(hub.gameSave, hub.Now())) return false;

    QuestScreen* quests = hub.screens.quests.Get();
    // Yesterday's sign-in was the backend's last word; today's is still to be made, and the menu asks
    // the backend again when it next opens.
    if (std::exchange(hub.isSignedInToday, false) && quests)
        quests->tempSignInCounts = hub.Gamble().SignInCooldown() <= 0 ? 1 : 0;
    if (quests) quests->Reset();
    hub.SaveGame();
    return true;
}

}  // namespace game
