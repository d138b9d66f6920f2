/*
 * Times frames of the leaderboard page while its list scrolls. The rows' players join before the
 * page is entered, and the list is fetched only once that page is up. The clock runs around Frame
 * alone, so setting the scroll target is not counted.
 */
#include <algorithm>
#include <chrono>
#include <vector>

#include <benchmark/benchmark.h>

#include "drive/crowd.h"
#include "drive/player.h"
#include "drive/steps.h"
#include "game/hub/screens.h"
#include "game/lobby/frame/scroll_list.h"

namespace {

/// One frame, without painting it, while a ranking of 100 rows flies from end to end at a row per frame.
void ScrollRankings(benchmark::State& state) {
    constexpr int kRows = 100;
    constexpr float kRowHeight = 1.19F;
    drive::Player player;
    drive::ReachMenu(player);
    for (int number = 0; number < kRows; ++number) Join(player, drive::Regular(number));
    drive::Enter(player, game::CurrentScene::Leaderboard);
    game::ScrollList& list = *player.Hub().screens.pages[game::CurrentScene::Leaderboard]->CurrentList();

    std::vector<double> frames;
    for ([[maybe_unused]] auto iteration : state) {
        // The number of frames so far drives a triangle wave: frame 0 gives row 100 and target 0,
        // frame 100 gives row 0 and target 119, and frame 199 is back at 1.19. The 2000 iterations
        // make ten such round trips.
        const int row = std::abs(static_cast<int>(frames.size()) % (2 * kRows) - kRows);
        list.GlideTo(static_cast<float>(kRows - row) * kRowHeight);
        const auto start = std::chrono::steady_clock::now();
        player.Engine().Frame(drive::Player::kFrame);
        frames.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        state.SetIterationTime(frames.back());
    }
    std::ranges::sort(frames);
    // With 2000 sorted frames this is index 1980; the factor turns seconds into milliseconds.
    state.counters["p99_ms"] = frames.at(frames.size() * 99 / 100) * 1000;
    state.counters["slowest_ms"] = frames.back() * 1000;
}
BENCHMARK(ScrollRankings)->UseManualTime()->Iterations(2000)->Unit(benchmark::kMillisecond);

}  // namespace
