#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/speaker.h"
#include "engine/core/clock.h"
#include "engine/display.h"
#include "engine/engine.h"
#include "engine/storage/temporary_folder.h"

namespace engine::testing {

/// An engine with no screen and no sound, on a manual clock and a temporary data folder.
/// An error or exception that it logs fails the test, unless the test takes it with TakeErrors.
class TestEngine {
public:
    /// Resource names and their contents.
    using Files = std::map<std::string, std::string>;

    static constexpr float kFrame = 1.0F / 60;

    /// On the game's packaged resources.
    explicit TestEngine(Size size = {1136, 640});
    /// On these resources alone. Unless they have their own index, the scenes are "first" and
    /// "second" and the layers "Back", "Default" and "Front".
    explicit TestEngine(const Files& files, Size size = {1136, 640});
    ~TestEngine();

    Engine& operator*() const { return *engine_; }
    Engine* operator->() const { return engine_.get(); }

    /// Quits, and starts an empty engine on the same data folder.
    void Restart();

    void Step(int frames = 1, float seconds = kFrame);
    void Run(float seconds);
    /// Steps until `done`, for at most `seconds` of virtual time, and says whether it was.
    /// Virtual time stands still while a web request is out, for a few real seconds at most.
    bool RunUntil(const std::function<bool()>& done, float seconds = 10);

    std::vector<std::string> TakeErrors() { return std::exchange(errors_, {}); }

    ManualClock clock{1'800'000'000};

private:
    TemporaryFolder folder_;
    std::filesystem::path resources_;
    std::unique_ptr<Display> display_;
    std::unique_ptr<Speaker> speaker_;
    std::vector<std::string> errors_;
    std::unique_ptr<Engine> engine_;
};

}  // namespace engine::testing
