/*
 * Runs animation clips from JSON on a small scene and checks what they do to a box and to the lamp
 * beneath it. The fixture loads the scene and finds the box's Animation; each test then starts
 * clips and advances the engine in fixed steps, so expected values follow from the elapsed time.
 */
#include <gtest/gtest.h>

#include "engine/clips/animation.h"
#include "engine/scene/collider.h"
#include "engine/scene/component_types.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "probe.h"
#include "support/test_engine.h"

namespace engine::testing {
namespace {

constexpr const char* kClips = R"({
    "Slide": {"tracks": [
        {"property": "position.x", "keys": [[0, null], [1, 10]], "ease": "linear"},
        {"path": "Lamp", "property": "Probe.level", "keys": [[0, 0], [1, 4]], "ease": "linear"},
        {"path": "Lamp", "property": "collider", "keys": [[0.1, false]]},
        {"property": "active", "keys": [[0.5, false]]}]},
    "Grow": {"length": 1, "tracks": [{"property": "scale", "keys": [[0, 3]]}]},
    "Spin": {"loop": true, "tracks": [{"property": "rotation", "keys": [[0, 0], [1, 360]], "ease": "linear"}]}})";

class ClipsTest : public ::testing::Test {
protected:
    ClipsTest() {
        // The scene names Probe as a component, so the type has to be registered before the scene
        // is loaded.
        engine->GetComponentTypes().Register<Probe>("Probe", calls);
        engine->GetScenes().Load(0);
        box = engine->GetWorld().Find("Box");
        animation = box->Get<Animation>();
    }

    // Declared before the engine, so that it is destroyed after it: probes may still record calls
    // while the engine goes down.
    Calls calls;
    TestEngine engine{
        {{"clips/box.json", kClips},
         {"scenes/first.json", R"({"children": [{"name": "Box", "position": [2, 0], "clips": ["box/*"],
                           "children": [{"name": "Lamp", "collider": [1, 1], "components": {"Probe": {}}}]}]})"}}};
    Object* box = nullptr;
    Animation* animation = nullptr;
};

TEST_F(ClipsTest, AClipDrivesItsTracksAndEndsEvenWhenItHidesItsObject) {
    animation->Play("Slide");
    // A null key stands for the value at the start: from x = 2 towards 10, a quarter of the way is
    // 2 + 8 * 0.25 = 4. The collider's key at 0.1 has already passed.
    engine.Step(1, 0.25F);
    EXPECT_FLOAT_EQ(box->LocalPosition().x, 4);
    EXPECT_FLOAT_EQ(box->Require<Probe>("Lamp").level, 1);
    EXPECT_FALSE(box->Require<BoxCollider>("Lamp").Enabled());

    animation->Play("Slide");
    // At 0.5 the clip hides the very object it runs on. It must then finish at once with x at 10,
    // not stay halfway and count as playing.
    engine.Step(3, 0.25F);
    EXPECT_FALSE(box->ActiveSelf());
    EXPECT_FALSE(animation->IsPlaying());
    EXPECT_FLOAT_EQ(box->LocalPosition().x, 10);
}

TEST_F(ClipsTest, ClipsFadeQueueLoopAndStop) {
    animation->CrossFade("Grow", 0.5F);
    animation->PlayQueued("Spin");
    // Halfway through the fade, Grow has half its weight: 1 + (3 - 1) * 0.5 = 2.
    engine.Step(1, 0.25F);
    EXPECT_EQ(box->LocalScale(), Vec3(2, 2, 1));

    // That makes 2.25 seconds in all. Grow takes the first, so Spin has run for 1.25, which loops
    // round to a quarter turn.
    engine.Step(8, 0.25F);
    EXPECT_TRUE(animation->IsPlaying("Spin"));
    EXPECT_FLOAT_EQ(box->LocalEulerAngles().z, 90);

    animation->Stop();
    // A stopped animation must not go on touching the world, which an unchanged revision shows.
    const auto revision = engine->GetWorld().Revision();
    engine.Step(2);
    EXPECT_EQ(engine->GetWorld().Revision(), revision);
}

TEST_F(ClipsTest, ClipsComeAndGoByName) {
    animation->AddClip("box/Spin", "Effect");
    animation->Play("Effect");
    EXPECT_EQ(animation->ClipCount(), 4);
    animation->RemoveClip("Effect");
    EXPECT_FALSE(animation->IsPlaying());
    animation->Play("Effect");
    EXPECT_EQ(engine.TakeErrors().size(), 1U);
}

}  // namespace
}  // namespace engine::testing
