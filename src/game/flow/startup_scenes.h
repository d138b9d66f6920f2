#pragma once

#include "engine/scene/component.h"

namespace game {

/// The first scene: loads the standing texture sets, one in each frame, while its clip "Splash" plays.
class Splash final : public engine::Component {
private:
    void Update() override;

    size_t counter_ = 0;
};

/// The short scene between the splash and the main scene.
class StartUpLoading final : public engine::Component {
private:
    void Start() override;
};

}  // namespace game
