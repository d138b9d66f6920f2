#pragma once

#include "game/flow/copies_check.h"
#include "game/flow/page_cycle.h"
#include "game/flow/rename_check.h"
#include "game/hub/screens.h"

namespace game {

/// The hub's component in the main scene. Each frame it routes the touch and the back key and runs one step
/// of the current screen, and it receives the answers of the backend and the host by name.
class SceneControl final : public GameComponent {
public:
    explicit SceneControl(GameManager& hub)
        : GameComponent(hub), pages_(hub), renameCheck_(hub), copiesCheck_(hub) {}

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnFocus(bool focused) override;
    void OnPause(bool paused) override;
    void OnQuit() override;

    void ExposeAnswers();
    void DebugMode();
    void Touch();
    /// The prices and the lobby's message are not worth a game that never starts, so both waits end.
    void AwaitHost();
    void Step();

    PageCycle pages_;
    RenameCheck renameCheck_;
    CopiesCheck copiesCheck_;
    float hostSilence_ = 0;
    // The screen and state last written to the log.
    CurrentScene debugScene_ = CurrentScene::Init;
    State debugState_ = State::Initialization;
};

}  // namespace game
