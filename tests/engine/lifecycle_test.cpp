/*
 * Records the calls that components receive as scenes load, frames pass and objects die, and
 * compares them in exact order. Probes write to a shared list, which Take empties, so each check
 * sees only what happened since the last one. Further tests cover calls by name, delayed calls,
 * coroutines and pooled objects, where time is advanced by hand to pin down the frame in which
 * something happens.
 */
#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/scene/component_types.h"
#include "engine/scene/pool.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "probe.h"
#include "support/test_engine.h"

namespace engine::testing {
namespace {

class LifecycleTest : public ::testing::Test {
protected:
    LifecycleTest() {
        engine->GetComponentTypes().Register<Probe>("Probe", calls);
        engine->GetComponentTypes().Register<Probe>("Early", calls);
        // The lower order puts "Early" ahead of "Probe", although its object comes last in the
        // scene.
        engine->GetComponentTypes().SetOrder("Early", -1);
    }

    Calls Take() { return std::exchange(calls, {}); }
    Probe& AddProbe(const char* name) { return engine->GetWorld().Create(name).Add<Probe>(calls); }

    // Must outlive the engine, whose probes still record their Disable and Destroy while it is
    // torn down.
    Calls calls;
    TestEngine engine{{{"scenes/first.json", R"({"children": [
                            {"name": "a", "components": {"Probe": {}}},
                            {"name": "hidden", "active": false, "components": {"Probe": {}}},
                            {"name": "hub", "components": {"Early": {}}}]})"},
                       {"scenes/second.json", "{}"},
                       {"scenes/prefabs/Chip.json", R"({"name": "chip", "components": {"Probe": {}}})"}}};
};

TEST_F(LifecycleTest, ComponentsAreCalledInOrderWithTheEarlyOneFirst) {
    engine->GetScenes().Load(0);
    // The inactive object is awakened with the others but not enabled. Every Awake comes before
    // the first Enable.
    EXPECT_EQ(Take(), (Calls{"hub Awake", "a Awake", "hidden Awake", "hub Enable", "a Enable"}));
    engine.Step();
    EXPECT_EQ(Take(), (Calls{"hub Start", "a Start", "hub Update", "a Update"}));

    engine->GetWorld().Find("hidden")->SetActive(true);
    engine->GetWorld().Find("a")->SetActive(false);
    engine.Step();
    // Enable and Disable happen inside SetActive, whereas Start waits for the next step, just
    // ahead of the updates.
    EXPECT_EQ(Take(), (Calls{"hidden Enable", "a Disable", "hidden Start", "hub Update", "hidden Update"}));
}

TEST_F(LifecycleTest, OnlyKeptObjectsSurviveALoadAndHearOfTheQuit) {
    engine->GetScenes().Load(0);
    const Handle<Object> kept = engine->GetWorld().Find("hub");
    const Handle<Object> other = engine->GetWorld().Find("a");
    engine->GetWorld().KeepAcrossLoads(*kept);
    engine->GetScenes().LoadAsync(1);
    // LoadAsync only asks for the load: the old objects live on until the next step.
    EXPECT_TRUE(other);
    engine.Step();
    EXPECT_TRUE(kept);
    EXPECT_FALSE(other);
    // A handle to a destroyed object tests false, and using it throws instead of reaching freed
    // memory.
    EXPECT_THROW(other->Name(), std::logic_error);

    Take();
    engine->SetPaused(true);
    engine->Shutdown();
    EXPECT_EQ(Take(), (Calls{"hub Pause", "hub Quit", "hub Disable", "hub Destroy"}));
}

TEST_F(LifecycleTest, AComponentMayDestroyItselfOrThrowWithoutStoppingTheFrame) {
    Probe& gone = AddProbe("gone");
    Probe& later = AddProbe("later");
    const Handle<Object> deferred = later.GetObject();
    // The component's own object dies while its update is still running, and the update then
    // throws. The engine has to survive both and go on to `later`.
    gone.onUpdate = [&] {
        engine->GetWorld().DestroyImmediate(gone.GetObject());
        engine->GetWorld().Destroy(*deferred);
        throw std::runtime_error("broken");
    };
    Take();
    engine.Step();
    // DestroyImmediate takes effect within the update, while Destroy waits, so `later` still gets
    // its Update first.
    EXPECT_EQ(Take(), (Calls{"gone Start", "later Start", "gone Update", "gone Disable", "gone Destroy",
                             "later Update", "later Disable", "later Destroy"}));
    EXPECT_EQ(engine.TakeErrors().size(), 1U);
    EXPECT_EQ(engine->GetWorld().ObjectCount(), 0U);
}

TEST_F(LifecycleTest, MethodsAreCalledByNameAtOnceOrAfterScaledTime) {
    Probe& probe = AddProbe("p");
    probe.SetEnabled(false);
    Take();
    // A disabled component still receives messages, and one that nobody handles adds no call.
    probe.GetObject().SendMessage("Count", 3);
    probe.GetObject().SendMessage("Nobody");
    EXPECT_EQ(Take(), Calls{"p Count 3"});

    engine->Time().timeScale = 0.5F;
    // At half speed, 0.5 scaled seconds take one real second: nothing after 0.9, the call after
    // 1.1.
    probe.Invoke("Ping", 0.5F);
    engine.Run(0.9F);
    EXPECT_EQ(Take(), Calls{});
    engine.Run(0.2F);
    EXPECT_EQ(Take(), Calls{"p Ping"});
}

Routine Inner(int* steps) {
    ++*steps;
    co_await WaitRealSeconds(0.1);
    ++*steps;
}

Routine Outer(int* steps) {
    ++*steps;
    co_await NextFrame();
    co_await Inner(steps);
    for (;;) {
        ++*steps;
        co_await NextFrame();
    }
}

TEST_F(LifecycleTest, RoutinesNestAndEndWithTheirOwner) {
    int steps = 0;
    Probe& probe = AddProbe("p");
    // With the time scale at 0 only frames and real time move on, and these are what the routines
    // wait for.
    engine->Time().timeScale = 0;
    probe.StartRoutine(Outer(&steps));
    // A routine runs at once up to its first wait, without a frame in between.
    EXPECT_EQ(steps, 1);
    // The first step enters Inner, making 2. At the second only 0.06 of the 0.1 seconds have
    // passed.
    engine.Step(2, 0.06F);
    EXPECT_EQ(steps, 2);
    engine.Step(1, 0.06F);
    // After 0.12 seconds Inner finishes with 3, and Outer resumes within the same frame, making 4.
    EXPECT_EQ(steps, 4);
    engine->GetWorld().DestroyImmediate(probe.GetObject());
    engine.Step(3);
    EXPECT_EQ(steps, 4);
}

TEST_F(LifecycleTest, APoolHandsOutTheSameObjectAgain) {
    Object& table = engine->GetWorld().Create("table");
    Pool& pool = engine->GetPool("chips");
    Object& chip = pool.Spawn("Chip", table);
    chip.SetLocalPosition({1, 2, 3});
    pool.Despawn(chip);
    EXPECT_TRUE(table.Children().empty());

    // The pool returns the very same object with its position reset. It is awakened only once and
    // never destroyed, but hears of each spawn.
    EXPECT_EQ(&pool.Spawn("Chip", table), &chip);
    EXPECT_EQ(chip.LocalPosition(), Vec3(0));
    EXPECT_EQ(Take(), (Calls{"chip Awake", "chip Enable", "chip Spawned", "chip Disable", "chip Enable",
                             "chip Spawned"}));
    // The only chip is in use, so a new one must be made.
    EXPECT_NE(&pool.Spawn("Chip", table), &chip);
    // The table did not come from the pool, which refuses to take it.
    EXPECT_THROW(pool.Despawn(table), std::logic_error);
}

}  // namespace
}  // namespace engine::testing
