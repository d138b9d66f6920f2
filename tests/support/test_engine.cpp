/*
 * Runs an engine for tests on an offscreen display, a silent speaker and a clock that Step
 * advances along with each frame. Both constructors end in Restart, which builds the engine and
 * subscribes to its log. Errors gather in errors_ across restarts and fail the test on destruction
 * if still there.
 */
#include "support/test_engine.h"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/net/web.h"
#include "engine/sdl/devices.h"
#include "engine/storage/files.h"

namespace engine::testing {

TestEngine::TestEngine(Size size)
    : resources_(POMQUILL_RESOURCE_DIR), display_(OpenOffscreen(size)), speaker_(OpenSilentSpeaker()) {
    Restart();
}

TestEngine::TestEngine(const Files& files, Size size)
    : resources_(folder_.Path() / "resources"), display_(OpenOffscreen(size)), speaker_(OpenSilentSpeaker()) {
    Files all = files;
    // Has no effect if the test brought its own index, since emplace keeps an existing key.
    all.emplace("scenes/index.json",
                R"({"scenes": ["first", "second"], "layers": ["Back", "Default", "Front"]})");
    for (const auto& [name, bytes] : all) EXPECT_TRUE(WriteFile(resources_ / name, bytes)) << name;
    Restart();
}

TestEngine::~TestEngine() {
    // The engine goes first, so that errors logged while it shuts down are reported too.
    engine_.reset();
    for (const std::string& error : errors_) ADD_FAILURE() << "The engine logged: " << error;
}

void TestEngine::Restart() {
    // Without this the new engine would be built on the data folder while the old one still lived.
    engine_.reset();
    engine_ = std::make_unique<Engine>(
        EngineSetup{*display_, *speaker_, clock, Folders::Under(folder_.Path() / "data"), resources_});
    engine_->GetLog().Subscribe([this](const LogEntry& entry) {
        if (entry.type >= LogType::Assertion) errors_.push_back(entry.condition + " " + entry.stackTrace);
    });
}

void TestEngine::Step(int frames, float seconds) {
    for (int frame = 0; frame < frames; ++frame) {
        clock.Advance(seconds);
        engine_->Frame(seconds);
    }
}

void TestEngine::Run(float seconds) {
    // Rounds to whole frames: 1 second gives 60, while 0.005 seconds is 0.3 of a frame and gives
    // none.
    Step(static_cast<int>(std::lround(seconds / kFrame)));
}

bool TestEngine::RunUntil(const std::function<bool()>& done, float seconds) {
    const double end = engine_->Time().realTime + seconds;
    // Once a server has stalled, only virtual time can end the wait.
    bool stalled = false;
    while (!done() && engine_->Time().realTime < end) {
        stalled = !engine_->GetWeb().WaitUntilIdle(std::chrono::milliseconds(stalled ? 0 : 5000));
        Step();
    }
    return done();
}

}  // namespace engine::testing
