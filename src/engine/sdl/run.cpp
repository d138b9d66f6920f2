#include <chrono>
#include <thread>

#include <SDL_events.h>

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/net/web.h"
#include "engine/scene/world.h"
#include "engine/sdl/devices.h"

namespace engine {
namespace {

using Time = std::chrono::steady_clock;

constexpr Time::duration kFrame = Time::duration(std::chrono::seconds(1)) / 60;
/// Merely waking 60 times a second can cost 2% of a core, so a still game dozes between frames.
/// Any event ends a doze at once. A text that changes each second never lets the game doze, and a
/// music fade that outlasts the still second has only a twentieth of its way left by then.
constexpr Time::duration kStillBeforeDozing = std::chrono::seconds(1);
constexpr int kDozeMilliseconds = 100;

bool IsBusy(Engine& engine) {
    return !engine.GetInput().Touches().empty() || engine.GetWeb().PendingCount() > 0;
}

}  // namespace

void RunUntilQuit(Engine& engine) {
    Time::time_point due = Time::now();
    Time::time_point last = due - kFrame;
    Time::time_point stirred = due;
    while (!engine.QuitRequested()) {
        if (last - stirred > kStillBeforeDozing && SDL_WaitEventTimeout(nullptr, kDozeMilliseconds) != 0)
            stirred = last;
        std::this_thread::sleep_until(due);

        const Time::time_point now = Time::now();
        const std::uint64_t revision = engine.GetWorld().Revision();
        engine.Frame(std::chrono::duration<float>(now - last).count());
        if (engine.GetWorld().Revision() != revision || IsBusy(engine)) stirred = now;
        last = now;
        // Time lost to a slow frame or a doze is not made up for by a burst of fast frames.
        due = (now - due < kFrame ? due : now) + kFrame;
    }
}

}  // namespace engine
