/*
 * Brings the name in the player's record into line with the one the backend holds, saving only on
 * a change.
 */
#include "game/flow/held_name.h"

#include "game/flow/left_over_grants.h"
#include "game/hub/game_manager.h"
#include "vintrel/vintrel.h"

namespace game {

void TakeHeldName(GameManager& hub) {
    const auto& held = hub.Backend().GetUserName();
    if (!held || held->empty()) return;

    // Comes before the comparison, since settling a granted rename may itself change the record.
    SettleLeftOverRename(hub);
    if (hub.gameSave.PlayerName == *held) return;
    hub.gameSave.PlayerName = *held;
    hub.SaveGame();
}

}  // namespace game
