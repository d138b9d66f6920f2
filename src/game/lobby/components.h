#pragma once

namespace engine {
class ComponentTypes;
}

namespace game {

class GameManager;

/// Makes the lobby's components known to the scene files.
void RegisterLobbyComponents(engine::ComponentTypes& types, GameManager& hub);

}  // namespace game
