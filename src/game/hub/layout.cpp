#include "game/hub/layout.h"

#include "engine/engine.h"
#include "engine/scene/camera.h"

namespace game {

float LayoutScale(const engine::Engine& engine) {
    return engine.GetCamera().StageScale();
}

void SceneResolution(engine::Object& root, bool changePosition) {
    const engine::Camera& camera = root.GetEngine().GetCamera();
    if (changePosition) {
        const engine::Vec3 designed = root.Position();
        const engine::Vec2 viewport = engine::Vec2(designed) / engine::Camera::kStage + 0.5F;
        root.SetPosition({engine::Vec2(camera.ViewportToWorldPoint({viewport, 0})), designed.z});
    }
    root.SetLocalScale({camera.StageScale(), camera.StageScale(), 1});
}

}  // namespace game
