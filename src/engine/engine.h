#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/frame_time.h"
#include "engine/core/log.h"
#include "engine/storage/folders.h"

namespace engine {

class Camera;
class ClipLibrary;
class Clock;
class ComponentTypes;
class Display;
class Fonts;
class Input;
class Keyboard;
class Lifecycle;
class Pool;
class Random;
class Resources;
class Routines;
class Scenes;
class Settings;
class Speaker;
class TextureSets;
class Web;
class World;

/// Everything the engine takes from outside. The devices and the clock must outlive it.
struct EngineSetup {
    Display& display;
    Speaker& speaker;
    const Clock& clock;
    Folders folders;
    std::filesystem::path resources;
    std::uint64_t seed = 0;
    /// The user's locale, such as "zh_TW.UTF-8".
    std::string systemLanguage = "en";
    /// The settings store, within the data folder.
    std::string settingsFile = "settings.db";
};

/// One running game's services and its frame. Nothing in it is global, so several can run in turn
/// or side by side in one process.
class Engine {
public:
    /// Holds the data folder and opens the settings store; a StartUpError when it cannot.
    explicit Engine(EngineSetup setup);
    ~Engine();

    /// Input, web answers, updates, routines, clips, late updates, destructions, and the picture.
    void Frame(float realSeconds);

    void RequestQuit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }
    /// Tells the components and destroys every object. The destructor does it if nobody has.
    void Shutdown();
    void SetFocus(bool focused);
    void SetPaused(bool paused);

    FrameTime& Time() { return time_; }
    float DeltaTime() const { return time_.delta; }
    Log& GetLog() { return log_; }
    const Clock& GetClock() const { return setup_.clock; }
    const Folders& GetFolders() const { return setup_.folders; }
    const std::string& SystemLanguage() const { return setup_.systemLanguage; }
    Display& GetDisplay() const { return setup_.display; }
    Speaker& GetSpeaker() const { return setup_.speaker; }

    Random& GetRandom();
    const Resources& GetResources() const;
    Settings& GetSettings();
    Web& GetWeb();
    Input& GetInput();
    Keyboard& GetKeyboard();
    const Camera& GetCamera() const;
    TextureSets& GetTextureSets();
    World& GetWorld();
    Scenes& GetScenes();
    ComponentTypes& GetComponentTypes();
    /// The pool of that name, made on first use.
    Pool& GetPool(std::string_view name);

    // For the engine's own classes.
    ClipLibrary& GetClips();
    Fonts& GetFonts();
    Lifecycle& GetLifecycle();
    Routines& GetRoutines();

private:
    struct Services;

    void Sweep();

    EngineSetup setup_;
    FrameTime time_;
    Log log_;
    bool quitRequested_ = false;
    bool shutDown_ = false;
    std::unique_ptr<Services> services_;
};

}  // namespace engine
