#include <benchmark/benchmark.h>

#include "rules/deal.h"
#include "rules/hints.h"
#include "rules/round.h"
#include "rules/seeded_random.h"

namespace bench {
namespace {

/// What the table works out at the start of the person's turn, where there is most to find.
void HintsAndButtonsOnAFreeLead(benchmark::State& state) {
    rules::SeededRandom random(1);
    std::vector<rules::Hand> hands(1000);
    for (rules::Hand& hand : hands)
        hand = rules::Round(rules::DealHands(random)).Hands()[rules::HandOrder::South];
    std::size_t next = 0;
    for (auto _ : state) {
        const rules::Hand& hand = hands[next++ % hands.size()];
        benchmark::DoNotOptimize(rules::Hints(hand, rules::kFreeLead));
        benchmark::DoNotOptimize(rules::ButtonKinds(hand, rules::kFreeLead));
    }
}
BENCHMARK(HintsAndButtonsOnAFreeLead);

}  // namespace
}  // namespace bench
