#pragma once

#include <memory>

#include "app/backend_link.h"
#include "app/configuration.h"
#include "engine/engine.h"
#include "host/desktop_host.h"

namespace game {
class GameManager;
}

namespace app {

/// One whole run of the game: engine, backend, host and hub, wired together. It shares nothing with any
/// other, so a test can restart the game by making a new one on the same data folder.
class Game {
public:
    /// Throws an error fit to show when the game cannot start. The embedded server runs on the setup's clock.
    explicit Game(const engine::EngineSetup& setup, const Configuration& configuration = {});
    /// Quits as the player would, which gives the last upload its time.
    ~Game();

    /// Loads the first scene; from here on `GetEngine().Frame()` runs the game. It is a step of its own so
    /// that the caller can subscribe to the log first.
    void Start();

    engine::Engine& GetEngine() { return engine_; }
    game::GameManager& Hub() { return *hub_; }
    const BackendLink& Backend() const { return backend_; }
    host::DesktopHost& Host() { return host_; }

private:
    engine::Engine engine_;
    BackendLink backend_;
    host::DesktopHost host_;
    std::unique_ptr<game::GameManager> hub_;
};

}  // namespace app
