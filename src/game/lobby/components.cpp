#include "game/lobby/components.h"

#include "engine/scene/component_types.h"
#include "game/hub/game_manager.h"

namespace game {

void RegisterLobbyComponents([[maybe_unused]] engine::ComponentTypes& types,
                             [[maybe_unused]] GameManager& hub) {}

}  // namespace game
