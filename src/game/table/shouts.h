#pragma once

#include "engine/scene/component.h"

namespace game {

/// A pooled flourish, which returns itself to the pool when its clip has ended.
class Shouts final : public engine::Component {
private:
    void Update() override;
};

/// Makes a burst for each seat, so that no frame of a game has to.
void PreloadShouts(engine::Engine& engine);

/// Sets off a burst of sparks at the origin of `parent`.
void Shout(engine::Object& parent);

}  // namespace game
