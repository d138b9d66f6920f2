#pragma once

#include "engine/core/geometry.h"
#include "engine/scene/component.h"

namespace engine {

/// Confines the drawing and the colliders below its object to an upright rectangle.
class Mask final : public Component {
public:
    Vec2 size{1};
    Vec2 center{0};

    void Load(const Data& data) override;
    Rect WorldBounds() const;
};

/// The part of the world in which `object` can be seen: the view, cut by every mask at or above it.
Rect VisibleArea(const Object& object);

}  // namespace engine
