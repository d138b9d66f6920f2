#pragma once

namespace engine {
class ComponentTypes;
}

namespace game {

class GameManager;

/// Makes the table's components known to the scene files.
void RegisterTableComponents(engine::ComponentTypes& types, GameManager& hub);

}  // namespace game
