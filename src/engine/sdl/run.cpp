#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/engine.h"
#include "engine/sdl/devices.h"

namespace engine {

void RunUntilQuit(Engine& engine) {
    using Time = std::chrono::steady_clock;
    constexpr Time::duration kFrame = Time::duration(std::chrono::seconds(1)) / 60;

    Time::time_point due = Time::now();
    Time::time_point last = due - kFrame;
    while (!engine.QuitRequested()) {
        std::this_thread::sleep_until(due);
        const Time::time_point now = Time::now();
        engine.Frame(std::chrono::duration<float>(now - last).count());
        last = now;
        // Time lost to a slow frame is not made up for by a burst of fast ones.
        due = std::max(due + kFrame, Time::now());
    }
}

}  // namespace engine
