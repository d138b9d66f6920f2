#pragma once

#include "engine/core/geometry.h"
#include "engine/scene/component.h"

namespace engine {

/// A box that the ray from the camera can hit. Switch it with SetEnabled.
class BoxCollider final : public Component {
public:
    Vec3 size{1, 1, 0};
    Vec3 center{0};

    void Load(const Data& data) override;

    /// Whether the ray through a world point passes through the box and through every mask above it.
    bool Covers(Vec2 world) const;
    Rect WorldBounds() const;
    /// The world z of its face towards the camera.
    float Front() const;
};

/// The object of the nearest collider under a screen point, or null. A later sorting layer is
/// nearer whatever its depth; at the same depth the object later in the tree is.
/// Inactive objects, disabled colliders and anything scaled to nothing are missed.
Object* Raycast(Engine& engine, Vec2 screenPoint);

}  // namespace engine
