/*
 * Passes logged exceptions, and no other entries, to the backend's crash report. Awake settles
 * which object does this for the run, and the log subscription is held from OnEnable to OnDisable.
 */
#include "game/flow/log_router.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/scene/world.h"
#include "game/hub/game_manager.h"
#include "vintrel/vintrel.h"

namespace game {

void LogRouter::Awake() {
    engine::World& world = GetEngine().GetWorld();
    // The first root carrying a LogRouter stays. A second one would report each exception twice,
    // so it is disabled and destroyed.
    const auto first = std::ranges::find_if(
        world.Roots(), [](const engine::Object* root) { return root->Get<LogRouter>() != nullptr; });
    if (first != world.Roots().end() && *first != &GetObject()) {
        SetEnabled(false);
        world.Destroy(GetObject());
    } else {
        world.KeepAcrossLoads(GetObject());
    }
}

void LogRouter::OnEnable() {
    subscription_ = GetEngine().GetLog().Subscribe([this](const engine::LogEntry& entry) { OnLog(entry); });
}

void LogRouter::OnDisable() {
    GetEngine().GetLog().Unsubscribe(subscription_);
}

void LogRouter::OnLog(const engine::LogEntry& entry) const {
    if (entry.type == engine::LogType::Exception)
        hub_.Backend().ReportCrash(entry.condition, entry.stackTrace);
}

}  // namespace game
