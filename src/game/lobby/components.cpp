#include "game/lobby/components.h"

#include "engine/scene/component_types.h"
#include "game/hub/game_manager.h"
#include "game/lobby/router/touch_manager.h"

namespace game {

void RegisterLobbyComponents(engine::ComponentTypes& types, GameManager& hub) {
    types.Register<TouchManager>("TouchManager", hub);
}

}  // namespace game
