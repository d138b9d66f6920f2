#include "window.h"

#include <ctime>
#include <fstream>
#include <limits>

#include <fmt/core.h>
#include <unistd.h>

#include "app/game.h"
#include "drive/play.h"
#include "engine/core/clock.h"
#include "engine/scene/world.h"
#include "engine/sdl/devices.h"
#include "engine/storage/resources.h"
#include "engine/storage/temporary_folder.h"
#include "game/hub/game_manager.h"
#include "game/table/game_play_manager.h"

namespace bench {
namespace {

using game::CurrentScene;
using game::State;

constexpr double kSettleSeconds = 3;

double SecondsOn(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

/// Counted from the process's creation, so that loading the libraries is part of it.
double SecondsSinceLaunch() {
    constexpr int kFieldsBeforeStartTime = 21;
    std::ifstream status("/proc/self/stat");
    for (int field = 0; field < kFieldsBeforeStartTime; ++field)
        status.ignore(std::numeric_limits<std::streamsize>::max(), ' ');
    double ticks = 0;
    status >> ticks;
    return SecondsOn(CLOCK_BOOTTIME) - ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

engine::Routine Rest(const char* place, int seconds) {
    co_await engine::WaitRealSeconds(kSettleSeconds);
    const double wall = SecondsOn(CLOCK_MONOTONIC);
    const double work = SecondsOn(CLOCK_PROCESS_CPUTIME_ID);
    co_await engine::WaitRealSeconds(seconds);
    const double share = (SecondsOn(CLOCK_PROCESS_CPUTIME_ID) - work) / (SecondsOn(CLOCK_MONOTONIC) - wall);
    fmt::print("{0}_resident_mib={1} {0}_cpu_percent={2:.2f}\n", place, drive::ResidentBytes() >> 20U,
               share * 100);
}

engine::Routine Visit(game::GameManager* hub, int restSeconds) {
    while (!hub->IsAt(CurrentScene::Menu, State::Listening)) co_await engine::NextFrame();
    fmt::print("menu_s={:.2f}\n", SecondsSinceLaunch());
    co_await Rest("menu", restSeconds);

    hub->messages.Dismiss();
    hub->SceneTransition(CurrentScene::Gameplay);
    while (!hub->IsAt(CurrentScene::Gameplay, State::Playing) ||
           hub->gamePlay_Manager->CurrentRound().SeatToMove() != rules::HandOrder::South)
        co_await engine::NextFrame();
    co_await Rest("table", restSeconds);
    hub->GetEngine().RequestQuit();
}

}  // namespace

void MeasureWindow(int restSeconds) {
    const engine::TemporaryFolder folder;
    const auto display = engine::OpenWindow({.title = "Pomquill"});
    fmt::print("window_s={:.2f}\n", SecondsSinceLaunch());

    const auto speaker = engine::OpenSpeaker();
    const engine::SystemClock clock;
    app::Game game({*display, *speaker, clock, engine::Folders::Under(folder.Path()),
                    engine::Resources::DefaultFolder()});
    game.Start();
    engine::Engine& engine = game.GetEngine();
    engine.Frame(0);
    fmt::print("first_frame_s={:.2f}\n", SecondsSinceLaunch());

    engine::Object& visitor = engine.GetWorld().Create("Visitor");
    engine.GetWorld().KeepAcrossLoads(visitor);
    visitor.Add<engine::Component>().StartRoutine(Visit(&game.Hub(), restSeconds));
    engine::RunUntilQuit(engine);
}

}  // namespace bench
