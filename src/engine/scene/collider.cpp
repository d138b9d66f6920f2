/*
 * Finds which box lies under a screen point. Raycast turns the point into world space, and
 * FindNearest walks the tree depth first, testing boxes with Covers and keeping the best Hit. The
 * ray runs along z, so boxes are tested in x and y alone and depth serves just to rank them.
 */
#include "engine/scene/collider.h"

#include <cmath>
#include <tuple>

#include <glm/matrix.hpp>

#include "engine/core/data.h"
#include "engine/engine.h"
#include "engine/scene/camera.h"
#include "engine/scene/mask.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

Rect Face(const BoxCollider& box) {
    return Rect::Between(box.center - box.size / 2.0F, box.center + box.size / 2.0F);
}

struct Hit {
    Object* object = nullptr;
    // Compared left to right, greater being nearer: layer 1 with its front at z 5 gives (1, -5)
    // and beats layer 0 at z -3 with (0, 3).
    std::tuple<int, float> nearness;
};

void FindNearest(const std::vector<Object*>& objects, Vec2 point, Hit& nearest) {
    for (Object* object : objects) {
        // Skips the children too, so ActiveSelf is enough on the way down from the roots.
        if (!object->ActiveSelf()) continue;
        const BoxCollider* box = object->Get<BoxCollider>();
        if (box && box->Enabled() && box->Covers(point)) {
            const Hit hit{object, {object->SortingLayer(), -box->Front()}};
            if (!nearest.object || hit.nearness >= nearest.nearness) nearest = hit;
        }
        FindNearest(object->Children(), point, nearest);
    }
}

}  // namespace

void BoxCollider::Load(const Data& data) {
    if (data.IsList()) {
        size = data.Vector3();
        return;
    }
    data.AllowKeys({"size", "center", "enabled"});
    size = data["size"].Vector3();
    if (const auto value = data.Find("center")) center = value->Vector3();
    if (const auto value = data.Find("enabled")) SetEnabled(value->Bool());
}

bool BoxCollider::Covers(Vec2 world) const {
    const glm::mat4& matrix = GetObject().LocalToWorld();
    const glm::mat2 flat(matrix);
    // A zero scale in x or y leaves no inverse to take.
    if (!std::isnormal(glm::determinant(flat))) return false;
    const Vec2 local = glm::inverse(flat) * (world - Vec2(matrix[3]));
    return Face(*this).Contains(local) && VisibleArea(GetObject()).Contains(world);
}

Rect BoxCollider::WorldBounds() const {
    return GetObject().TransformRect(Face(*this));
}

float BoxCollider::Front() const {
    // The abs keeps the front on the camera's side when the z scale is negative.
    return GetObject().TransformPoint(center).z - std::abs(size.z * GetObject().WorldScale().z) / 2;
}

Object* Raycast(Engine& engine, Vec2 screenPoint) {
    Hit nearest;
    FindNearest(engine.GetWorld().Roots(), engine.GetCamera().ScreenToWorldPoint(screenPoint), nearest);
    return nearest.object;
}

}  // namespace engine
