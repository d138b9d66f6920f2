#include <benchmark/benchmark.h>

#include "drive/player.h"
#include "drive/steps.h"
#include "engine/input/input.h"

namespace {

/// One frame's update while the longest row of cards runs from end to end and back.
void ScrollTitles(benchmark::State& state) {
    constexpr int kFramesEachWay = 70;
    drive::Player player;
    drive::ReachMenu(player);
    drive::Enter(player, game::CurrentScene::Titles, game::Page::Titles);

    int frame = 0;
    for ([[maybe_unused]] auto iteration : state) {
        player.Engine().GetInput().TurnWheel(frame++ / kFramesEachWay % 2 == 0 ? -1 : 1);
        player.Step();
        if (frame == kFramesEachWay && !player.Shows("Dragon")) state.SkipWithError("the list did not move");
    }
}
BENCHMARK(ScrollTitles)->Iterations(1400)->Unit(benchmark::kMillisecond);

}  // namespace
