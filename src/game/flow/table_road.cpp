#include "game/flow/table_road.h"

#include "game/hub/game_manager.h"

namespace game {

void StepTableRoad(GameManager& hub) {
    hub.destinationScene = CurrentScene::Menu;
}

}  // namespace game
