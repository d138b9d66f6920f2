/*
 * Binds the type names that scene files use to the table's component classes, so each string must
 * match the name written in those files.
 */
#include "game/table/components.h"

#include "engine/scene/component_types.h"
#include "game/hub/avatars.h"
#include "game/hub/game_manager.h"
#include "game/table/cards.h"
#include "game/table/fades.h"
#include "game/table/game_over/game_over_manager.h"
#include "game/table/game_play_manager.h"
#include "game/table/shouts.h"

namespace game {

void RegisterTableComponents(engine::ComponentTypes& types, GameManager& hub) {
    types.Register<ButtonFade>("ButtonFade");
    types.Register<Cards>("Cards");
    types.Register<DefaultPhoto>("DefaultPhoto");
    // The hub is handed over at registration because GameOverManager cannot be constructed without
    // it.
    types.Register<GameOverManager>("GameOverManager", hub);
    types.Register<GamePlayManager>("GamePlayManager", hub);
    types.Register<Shouts>("Shouts");
    types.Register<Transparency>("Transparency");
}

}  // namespace game
