#pragma once

#include "engine/scene/object.h"

// Screens are laid out for 16:9 and fitted to the real shape of the screen when they wake.
namespace game {

/// The screen's shape relative to 16:9: 0.75 at 4:3. Scroll bounds are multiplied by it.
float LayoutScale(const engine::Engine& engine);

/// Scales a root by the layout scale. With `changePosition` it first moves to the same place relative to
/// the screen's edges that it has at 16:9.
void SceneResolution(engine::Object& root, bool changePosition);

/// Fits its object as `SceneResolution` does, so that a scene file can ask for that by itself.
class FitToScreen final : public engine::Component {
public:
    void Declare(engine::Fields& fields) override { fields.Add("reanchor", reanchor_); }

private:
    void Awake() override { SceneResolution(GetObject(), reanchor_); }

    bool reanchor_ = false;
};

/// Lets its object use the height of a screen taller than 16:9, which a fitted page leaves empty above and
/// below it: it rises by `rise` times that height (negative to sink) and grows by `stretch` times it, its
/// sprite, mask and collider alike, about its middle. A button that stands for a whole card that grows by
/// `cover` times it keeps its collider over the card, wherever the button itself goes.
class GrowIntoHeight final : public engine::Component {
public:
    void Declare(engine::Fields& fields) override;

private:
    void Awake() override;

    float rise_ = 0;
    float stretch_ = 0;
    float cover_ = 0;
};

}  // namespace game
