/*
 * Scales an object until its sprite covers the camera's whole view.
 */
#include "engine/graphics/cover.h"

#include <glm/common.hpp>

#include "engine/engine.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/camera.h"
#include "engine/scene/object.h"

namespace engine {

void Cover::Fit() {
    Object& object = GetObject();
    Vec2 size = object.Require<SpriteRenderer>().GetSize();
    // The parent's scale will multiply the local one, so it is counted in first.
    if (const Object* parent = object.Parent()) size *= glm::abs(Vec2(parent->WorldScale()));
    if (size.x <= 0 || size.y <= 0) return;
    const Rect view = GetEngine().GetCamera().View();
    // The larger ratio leaves no gap: a 4 by 4 sprite in a 16 by 9 view gets 4, not 2.25.
    const float scale = std::max(view.width / size.x, view.height / size.y);
    object.SetLocalScale({scale, scale, 1});
}

}  // namespace engine
