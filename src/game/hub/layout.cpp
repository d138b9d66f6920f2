/*
 * Fits objects to the real screen: SceneResolution scales a root with the stage and can re-anchor
 * it, and GrowIntoHeight spreads an object into the height left over on taller screens. The latter
 * measures by its parent's scale at the moment it wakes, so a fitted parent must have its scale by
 * then.
 */
#include "game/hub/layout.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/camera.h"
#include "engine/scene/collider.h"
#include "engine/scene/mask.h"

namespace game {
namespace {

/// The height a screen taller than 16:9 has beyond the fitted stage, in the local units of `object`'s parent;
/// 0 on any other screen.
float ExtraHeight(const engine::Object& object) {
    const engine::Camera& camera = object.GetEngine().GetCamera();
    const float extra = camera.View().height - engine::Camera::kStage.y * camera.StageScale();
    const engine::Object* parent = object.Parent();
    const float scale = parent != nullptr ? parent->WorldScale().y : 1;
    // Two spare world units under a parent scaled by 0.5 are 4 of the parent's own. A parent
    // without a positive scale gives 0, which leaves the object as designed.
    return scale > 0 ? std::max(extra, 0.0F) / scale : 0;
}

}  // namespace

float LayoutScale(const engine::Engine& engine) {
    return engine.GetCamera().StageScale();
}

void SceneResolution(engine::Object& root, bool changePosition) {
    const engine::Camera& camera = root.GetEngine().GetCamera();
    if (changePosition) {
        const engine::Vec3 designed = root.Position();
        // Stage positions count from the middle, so 0 becomes 0.5 and the top edge, half of
        // kStage.y, becomes 1.
        const engine::Vec2 viewport = engine::Vec2(designed) / engine::Camera::kStage + 0.5F;
        root.SetPosition({engine::Vec2(camera.ViewportToWorldPoint({viewport, 0})), designed.z});
    }
    root.SetLocalScale({camera.StageScale(), camera.StageScale(), 1});
}

void GrowIntoHeight::Declare(engine::Fields& fields) {
    fields.Add("rise", rise_);
    fields.Add("stretch", stretch_);
    fields.Add("cover", cover_);
}

void GrowIntoHeight::Awake() {
    engine::Object& object = GetObject();
    const float extra = ExtraHeight(object);
    if (extra <= 0) return;

    engine::Vec3 position = object.LocalPosition();
    position.y += rise_ * extra;
    object.SetLocalPosition(position);

    // Sizes are in the object's own units: extra 4, stretch 0.5 and scale 2 give a growth of 1,
    // which spans 2 of the parent's.
    const float growth = stretch_ * extra / object.LocalScale().y;
    if (auto* sprite = object.Get<engine::SpriteRenderer>())
        sprite->SetSize(sprite->GetSize() + engine::Vec2(0, growth));
    if (auto* mask = object.Get<engine::Mask>()) mask->size.y += growth;
    auto* collider = object.Get<engine::BoxCollider>();
    if (collider == nullptr) return;
    collider->size.y += growth;
    if (cover_ != 0) {
        // The card stays where it was while the button moves on it.
        collider->size.y += cover_ * extra / object.LocalScale().y;
        // With extra 4, rise 0.5 and scale 2 the object went up 2 parent units, so the centre goes
        // down 1 of its own.
        collider->center.y -= rise_ * extra / object.LocalScale().y;
    }
}

}  // namespace game
