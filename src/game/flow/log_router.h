#pragma once

#include "engine/core/log.h"
#include "game/hub/screens.h"

namespace game {

/// Sends every exception that the engine logs to the host's crash report, for the whole run.
class LogRouter final : public GameComponent {
public:
    using GameComponent::GameComponent;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLog(const engine::LogEntry& entry) const;

    int subscription_ = 0;
};

}  // namespace game
