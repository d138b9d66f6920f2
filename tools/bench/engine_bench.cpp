/*
 * Times one engine frame of 1/60 s over a scene at rest, with an offscreen display and a silent
 * speaker. The scene is built once, before the timed loop, so no frame pays for creating objects.
 * Each object's Update writes its own position back, so the cost of such a write is meant to count
 * too.
 */
#include <benchmark/benchmark.h>

#include "engine/clips/animation.h"
#include "engine/core/clock.h"
#include "engine/engine.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/collider.h"
#include "engine/scene/world.h"
#include "engine/sdl/devices.h"
#include "engine/storage/resources.h"
#include "engine/storage/temporary_folder.h"

namespace {

/// Puts its object where it already is, as a list at rest does.
class Resting final : public engine::Component {
    void Update() override { GetObject().SetLocalPosition(GetObject().LocalPosition()); }
};

void StillSceneFrame(benchmark::State& state) {
    // Declared first and so destroyed last, after the engine that works under its path.
    const engine::TemporaryFolder folder;
    const auto display = engine::OpenOffscreen({1136, 640});
    const auto speaker = engine::OpenSilentSpeaker();
    const engine::SystemClock clock;
    engine::Engine engine({*display, *speaker, clock, engine::Folders::Under(folder.Path()),
                           engine::Resources::DefaultFolder()});

    engine::Object* group = nullptr;
    for (int index = 0; index < state.range(0); ++index) {
        // Indices 0, 20, 40 and so on are roots, each the parent of the next 19 objects, so 2000
        // objects make 100 groups.
        const bool leads = index % 20 == 0;
        engine::Object& object = engine.GetWorld().Create("object", leads ? nullptr : group);
        object.Add<engine::SpriteRenderer>();
        object.Add<engine::BoxCollider>();
        object.Add<engine::Animation>();
        object.Add<Resting>();
        if (leads) group = &object;
    }
    for ([[maybe_unused]] auto iteration : state) engine.Frame(1.0F / 60);
}

BENCHMARK(StillSceneFrame)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
