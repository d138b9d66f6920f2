/*
 * Registers each component type under a name, settles the order in which three of them run, and
 * only then loads scene 0, because the types must be known by the time a scene asks for them.
 * Types registered with the hub as an extra argument receive it in their constructors; the others
 * are built without it.
 */
#include "game/flow/start_game.h"

#include "actions/action_task.h"
#include "engine/scene/component_types.h"
#include "engine/scene/scenes.h"
#include "game/flow/loading.h"
#include "game/flow/log_router.h"
#include "game/flow/scene_control.h"
#include "game/flow/startup_scenes.h"
#include "game/flow/vintrel_init.h"
#include "game/hub/game_manager.h"
#include "game/hub/labels.h"
#include "game/hub/layout.h"
#include "game/lobby/components.h"
#include "game/table/components.h"
#include "vintrel/drop_in/vintrel_template.h"

namespace game {

void StartGame(GameManager& hub) {
    engine::ComponentTypes& types = hub.GetEngine().GetComponentTypes();
    types.Register<actions::ActionTask>("ActionTask");
    types.Register<FitToScreen>("FitToScreen");
    types.Register<GrowIntoHeight>("GrowIntoHeight");
    types.Register<Loading>("Loading");
    types.Register<LocalizedSprite>("LocalizedSprite", hub);
    types.Register<LocalizedText>("LocalizedText", hub);
    types.Register<LogRouter>("LogRouter", hub);
    types.Register<SceneControl>("SceneControl", hub);
    types.Register<Splash>("Splash");
    types.Register<StartUpLoading>("StartUpLoading");
    types.Register<VintrelInit>("VintrelInit", hub);
    vintrel::RegisterDropInComponents(hub.GetEngine(), hub.Config().projectHashKey);
    RegisterLobbyComponents(types, hub);
    RegisterTableComponents(types, hub);

    // The screens wake to a hub that is ready, and to roots that are already fitted and grown.
    types.SetOrder("SceneControl", -2);
    // Lower numbers go first: `SceneControl` at -2, these two at -1, and the types without an
    // order after them.
    types.SetOrder("FitToScreen", -1);
    types.SetOrder("GrowIntoHeight", -1);

    // The splash is in this scene; it goes on to scene 1, which in turn loads scene 2, the main
    // one.
    hub.GetEngine().GetScenes().Load(0);
}

}  // namespace game
