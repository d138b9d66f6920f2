/*
 * Reads a mask and works out how much of the world masks leave visible. VisibleArea starts from
 * the camera's view and cuts it on the way up the tree.
 */
#include "engine/scene/mask.h"

#include "engine/core/data.h"
#include "engine/engine.h"
#include "engine/scene/camera.h"
#include "engine/scene/object.h"

namespace engine {

void Mask::Load(const Data& data) {
    // A list is the short form, giving the size and leaving the center alone.
    if (data.IsList()) {
        size = data.Vector2();
        return;
    }
    data.AllowKeys({"size", "center"});
    size = data["size"].Vector2();
    if (const auto value = data.Find("center")) center = value->Vector2();
}

Rect Mask::WorldBounds() const {
    return GetObject().TransformRect(Rect::Between(center - size / 2.0F, center + size / 2.0F));
}

Rect VisibleArea(const Object& object) {
    Rect area = object.GetEngine().GetCamera().View();
    // Starts at the object itself, so its own mask cuts it too.
    for (const Object* above = &object; above; above = above->Parent()) {
        const Mask* mask = above->Get<Mask>();
        if (mask && mask->Enabled()) area = area.Intersect(mask->WorldBounds());
    }
    return area;
}

}  // namespace engine
