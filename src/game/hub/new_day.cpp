#include "game/hub/new_day.h"

#include <utility>

#include "game/hub/game_manager.h"
#include "game/hub/screens.h"
#include "record/counters.h"

namespace game {

bool TurnDay(GameManager& hub) {
    if (!hub.recordLoaded || !record::StartDay(hub.gameSave, hub.Now())) return false;

    QuestScreen* quests = hub.screens.quests.Get();
    // Yesterday's sign-in was the backend's last word; today's is still to be made, and the menu asks
    // the backend again when it next opens. The backend's waiting time is not asked, since it is counted
    // in whole seconds from its answer and so may end a moment after midnight.
    if (std::exchange(hub.isSignedInToday, false) && quests) quests->tempSignInCounts = 1;
    if (quests) quests->Reset();
    hub.SaveGame();
    return true;
}

}  // namespace game
