/*
 * Builds, drives and tears down the services of one running game. The constructor makes them all
 * in one struct, and the accessors below hand out references into it, good for as long as the
 * engine lives. A frame moves time on, takes in events and web answers, loads pending scenes, runs
 * the updates, sweeps and then shows the picture. Shutdown ends with the same sweep, so a frame
 * and the end of the game free objects in the same order.
 */
#include "engine/engine.h"

#include <map>

#include "engine/clips/clip_library.h"
#include "engine/core/random.h"
#include "engine/display.h"
#include "engine/graphics/cover.h"
#include "engine/graphics/fonts.h"
#include "engine/graphics/text_row.h"
#include "engine/graphics/texture_sets.h"
#include "engine/input/input.h"
#include "engine/input/keyboard.h"
#include "engine/net/web.h"
#include "engine/scene/camera.h"
#include "engine/scene/component_types.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/pool.h"
#include "engine/scene/routines.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/storage/resources.h"
#include "engine/storage/settings.h"

namespace engine {

/// In order of dependence: each may use those above it.
struct Engine::Services {
    // Runs while the engine's `services_` is not yet set, so a service given the engine here may
    // keep the reference but must not call an accessor that goes through `services_`. The setup,
    // the time and the log are declared before it and are ready.
    explicit Services(Engine& engine)
        : lock(engine.setup_.folders),
          settings(engine.setup_.folders.data / engine.setup_.settingsFile),
          resources(engine.setup_.resources),
          random(engine.setup_.seed),
          camera(engine.setup_.display.ScreenSize()),
          textureSets(resources, engine.log_, camera.ScreenSize().x),
          lifecycle(engine.log_),
          clips(resources, lifecycle),
          scenes(engine),
          world(engine),
          routines(engine.time_, lifecycle),
          keyboard(engine) {}

    // First in, so the data folder is held before the settings store in it is opened. Members go
    // in reverse order, so it is also let go last.
    FolderLock lock;
    Settings settings;
    Resources resources;
    Random random;
    Web web;
    Input input;
    Camera camera;
    Fonts fonts;
    TextureSets textureSets;
    ComponentTypes componentTypes;
    Lifecycle lifecycle;
    ClipLibrary clips;
    Scenes scenes;
    World world;
    Routines routines;
    // A map's nodes stay where they are, so a reference from GetPool holds when more pools are
    // added.
    std::map<std::string, Pool, std::less<>> pools;
    Keyboard keyboard;
};

Engine::Engine(EngineSetup setup) : setup_(std::move(setup)), services_(std::make_unique<Services>(*this)) {
    services_->componentTypes.Register<Cover>("Cover");
    services_->componentTypes.Register<TextRow>("TextRow");
    services_->scenes.ReadIndex();
}

// Runs while `services_` is still whole, so components told of the end can still reach the
// engine's services.
Engine::~Engine() {
    Shutdown();
}

void Engine::Frame(float realSeconds) {
    // Comes first, so that everything below sees the same delta for this frame.
    time_.Advance(realSeconds);
    setup_.display.PollEvents(*this);
    services_->input.BeginFrame();
    services_->web.Poll();
    services_->scenes.LoadPending();

    services_->keyboard.Update();
    services_->lifecycle.Update();
    services_->routines.Update();
    services_->clips.Advance(time_.delta);
    // Follows the routines and clips, so that a late update, such as Cover's, sees what they
    // changed in this frame.
    services_->lifecycle.LateUpdate();
    // Comes before Present, so the picture shows the world after this frame's destructions.
    Sweep();

    setup_.display.Present(*this);
}

void Engine::Sweep() {
    services_->world.DestroyDoomed();
    // A routine's locals may still refer to its owner, so they go first.
    services_->routines.Sweep();
    services_->world.FreeDestroyed();
}

void Engine::Shutdown() {
    // The flag is set before any work, so a second call returns at once, whether it comes from the
    // destructor or from a component that is being told to quit.
    if (std::exchange(shutDown_, true)) return;
    // Told before anything is cleared, while the objects are all still there.
    services_->lifecycle.NotifyQuit(services_->world.top_);
    while (!services_->world.Roots().empty()) services_->world.Clear(false);
    Sweep();
}

void Engine::SetFocus(bool focused) {
    services_->lifecycle.NotifyFocus(services_->world.top_, focused);
}

void Engine::SetPaused(bool paused) {
    services_->lifecycle.NotifyPause(services_->world.top_, paused);
}

Pool& Engine::GetPool(std::string_view name) {
    // Builds a pool only when the name is new; otherwise the existing one is returned untouched.
    return services_->pools.try_emplace(std::string(name), *this, std::string(name)).first->second;
}

Random& Engine::GetRandom() {
    return services_->random;
}

const Resources& Engine::GetResources() const {
    return services_->resources;
}

Settings& Engine::GetSettings() {
    return services_->settings;
}

Web& Engine::GetWeb() {
    return services_->web;
}

Input& Engine::GetInput() {
    return services_->input;
}

Keyboard& Engine::GetKeyboard() {
    return services_->keyboard;
}

const Camera& Engine::GetCamera() const {
    return services_->camera;
}

TextureSets& Engine::GetTextureSets() {
    return services_->textureSets;
}

World& Engine::GetWorld() {
    return services_->world;
}

Scenes& Engine::GetScenes() {
    return services_->scenes;
}

ComponentTypes& Engine::GetComponentTypes() {
    return services_->componentTypes;
}

ClipLibrary& Engine::GetClips() {
    return services_->clips;
}

Fonts& Engine::GetFonts() {
    return services_->fonts;
}

Lifecycle& Engine::GetLifecycle() {
    return services_->lifecycle;
}

Routines& Engine::GetRoutines() {
    return services_->routines;
}

}  // namespace engine
