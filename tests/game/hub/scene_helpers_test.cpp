/*
 * Checks two helpers that change scene objects in place: one fits a root object to the screen's
 * shape, the other dresses an avatar with its frames. Each test builds its own engine, and the
 * layout test builds one for each screen size.
 */
#include <gtest/gtest.h>

#include "engine/scene/camera.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "game/hub/avatars.h"
#include "game/hub/layout.h"
#include "support/test_engine.h"

namespace game {
namespace {

using engine::testing::TestEngine;

TEST(Layout, ReanchoringKeepsThePlaceOnScreenAtEverySize) {
    for (const engine::Size size : {engine::Size{1136, 640}, {1920, 1080}, {1024, 768}, {2340, 1080}}) {
        TestEngine engine(size);
        engine::Object& root = engine->GetWorld().Create("Root");
        // On a view 19.2 wide and 10.8 high around the origin, 4.8 lies at 0.5 + 4.8 / 19.2 = 0.75
        // and -5.4 at the lower edge, 0.
        root.SetPosition({4.8F, -5.4F, 3});
        SceneResolution(root, true);

        const engine::Vec3 viewport = engine->GetCamera().WorldToViewportPoint(root.Position());
        EXPECT_NEAR(viewport.x, 0.75, 1e-5) << size.x;
        EXPECT_NEAR(viewport.y, 0, 1e-5) << size.x;
        EXPECT_EQ(root.Position().z, 3);
        // The scale is the screen's shape relative to 16:9: 1 at 1920 by 1080, 0.75 at 1024 by
        // 768.
        EXPECT_NEAR(root.LocalScale().y, 9.0 * size.x / (16.0 * size.y), 1e-5);
    }
}

TEST(Avatars, DrawEachSortOfFrameAndNoneForAnUnknownId) {
    TestEngine engine;
    engine::Object& avatar = engine->GetScenes().Instantiate("prefabs/Avatar");
    const auto& front = avatar.Require<engine::SpriteRenderer>("front_Frame");
    const auto& back = avatar.Require<engine::SpriteRenderer>("back_Frame");

    const std::tuple<const char*, bool, bool> cases[] = {{"S7", true, false},
                                                         {"2_5", true, true},
                                                         {"../bg_Hall_HD", false, false},
                                                         {"", true, false},
                                                         {"10_1", true, true}};
    for (const auto& [id, hasFront, hasBack] : cases) {
        // One avatar goes through all cases, so each call must also undo the last: the unknown id
        // has to hide both frames that "2_5" showed and turn the front one white again.
        ChangeAvatarFrame(avatar.Require<engine::SpriteRenderer>(), id);
        EXPECT_EQ(front.IsVisible(), hasFront) << id;
        EXPECT_EQ(back.IsVisible(), hasBack) << id;
        EXPECT_EQ(front.GetColor() != engine::kWhite, hasBack) << id;
    }
}

}  // namespace
}  // namespace game
