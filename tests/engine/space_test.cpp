/*
 * Checks the geometry of a scene: how transforms combine through parents, how the camera maps
 * between world and screen, and which collider a ray from the screen hits. Positions are compared
 * through Near, which allows for rounding.
 */
#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "engine/scene/camera.h"
#include "engine/scene/collider.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "support/test_engine.h"

namespace engine::testing {
namespace {

bool Near(Vec3 a, Vec3 b) {
    return glm::distance(a, b) < 1e-4F;
}

TEST(Transforms, FollowTheParentAndSurviveReparenting) {
    const TestEngine engine(TestEngine::Files{});
    Object& parent = engine->GetWorld().Create("parent");
    Object& child = engine->GetWorld().Create("child", &parent);
    child.SetLocalPosition({1, 0, 0});
    EXPECT_TRUE(Near(child.Position(), {1, 0, 0}));

    parent.SetLocalPosition({5, 0, 1});
    parent.SetLocalEulerAngles({0, 0, 90});
    parent.SetLocalScale({2, 2, 1});
    // The child's (1, 0, 0) is scaled to (2, 0, 0), turned to (0, 2, 0) and moved by (5, 0, 1).
    EXPECT_TRUE(Near(child.Position(), {5, 2, 1}));
    child.SetPosition({3, 0, 0});
    EXPECT_TRUE(Near(child.LocalPosition(), {0, 1, -1}));
    // A parent can't become the child of its own child, as that would close a circle.
    EXPECT_THROW(parent.SetParent(&child), std::logic_error);

    // Leaving the parent keeps the place in the world, so the parent's scale and turn move into
    // the child's local values.
    child.SetParent(nullptr);
    EXPECT_TRUE(Near(child.LocalPosition(), {3, 0, 0}));
    EXPECT_TRUE(Near(child.LocalScale(), {2, 2, 1}));
    EXPECT_TRUE(Near(child.LocalEulerAngles(), {0, 0, 90}));
}

TEST(CameraView, HoldsTheScaledStageAtEveryShape) {
    for (const Size screen : {Size{1920, 1080}, Size{1024, 768}, Size{2340, 1080}}) {
        const Camera camera(screen);
        // The scaled stage must touch the edge of the view on the tighter axis and stay within it
        // on the other.
        const Vec3 corner = camera.WorldToViewportPoint({Camera::kStage * camera.StageScale() / 2.0F, 0});
        EXPECT_NEAR(std::max(corner.x, corner.y), 1, 1e-5);
        EXPECT_TRUE(Near(camera.ScreenToWorldPoint(camera.WorldToScreenPoint({3, -2, 0})), {3, -2, -10}));
    }
}

TEST(Ray, HitsTheNearestColliderThatCanBeSeen) {
    const TestEngine engine(TestEngine::Files{{"scenes/first.json", R"({"children": [
        {"name": "near", "position": [0, 0, -1], "collider": [2, 2]},
        {"name": "far", "collider": [8, 2]},
        {"name": "front", "position": [2, 0, 5], "layer": "Front", "collider": [1, 1]},
        {"name": "hidden", "active": false, "position": [0, 0, -2], "collider": [9, 9]},
        {"name": "off", "position": [0, 0, -2], "collider": {"size": [9, 9], "enabled": false}},
        {"name": "flat", "scale": 0, "position": [0, 0, -2], "collider": [9, 9]},
        {"position": [0, 3], "mask": [2, 2], "children": [{"name": "row", "collider": [8, 1]}]}]})"}});
    engine->GetScenes().Load(0);

    // "hidden", "off" and "flat" lie in front of "near" but can't be hit. "front" wins through its
    // layer despite its greater depth. "row" reaches from -4 to 4, but its parent's mask leaves
    // only -1 to 1, so x 3 hits nothing.
    const std::vector<std::pair<Vec2, std::string>> cases{
        {{0, 0}, "near"}, {{-3, 0}, "far"}, {{2, 0}, "front"}, {{0.5, 3}, "row"}, {{3, 3}, ""}};
    for (const auto& [point, expected] : cases) {
        const Object* hit = Raycast(*engine, engine->GetCamera().WorldToScreenPoint({point, 0}));
        EXPECT_EQ(hit ? hit->Name() : "", expected);
    }
}

}  // namespace
}  // namespace engine::testing
