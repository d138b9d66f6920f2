#include <algorithm>
#include <chrono>

#include <benchmark/benchmark.h>

#include "drive/player.h"
#include "game/hub/progress.h"

namespace {

/// A save with a full history, from the call until it is on the disk and its upload is under way.
void SaveGame(benchmark::State& state) {
    drive::Player player;
    player.WaitFor(game::CurrentScene::Menu);
    player.Save().HasAskDoubleCoin = true;
    for (int game = 0; game < record::kHistorySlots; ++game) ReportHistory(player.Hub(), true, 12345);

    double slowest = 0;
    for ([[maybe_unused]] auto iteration : state) {
        ++player.Save().Diamond;
        const auto start = std::chrono::steady_clock::now();
        player.Hub().SaveGame();
        const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(taken.count());
        slowest = std::max(slowest, taken.count());
        player.Wait(0.1F);
    }
    state.counters["slowest_ms"] = slowest * 1000;
}
BENCHMARK(SaveGame)->UseManualTime()->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace
