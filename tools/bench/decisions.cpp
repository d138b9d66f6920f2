/*
 * Measures how long the computer player takes to choose its moves over whole rounds and sums up
 * the times together with a fingerprint of the moves. Dealing and choosing draw on one seeded
 * generator, so a change in how either uses it can alter the moves that follow, and with them the
 * fingerprint.
 */
#include "decisions.h"

#include <algorithm>
#include <ctime>
#include <stdexcept>
#include <vector>

#include "computer/choice.h"
#include "rules/deal.h"
#include "rules/seeded_random.h"

namespace bench {
namespace {

// Counts the processor time of this thread, so time spent waiting for a core is left out.
double ThreadMicroseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

/// FNV-1a over the cards of each move, with a zero to end the move.
class Fingerprint {
public:
    void Add(rules::CardSpan move) {
        for (rules::CardCode card : move) Mix(card.value * rules::kSuitCount + card.suit);
        Mix(0);
    }

    std::uint64_t Value() const { return hash_; }

private:
    void Mix(int byte) { hash_ = (hash_ ^ static_cast<std::uint64_t>(byte)) * 0x100000001b3; }

    std::uint64_t hash_ = 0xcbf29ce484222325;
};

}  // namespace

DecisionReport MeasureDecisions(int rounds, std::uint32_t seed) {
    rules::SeededRandom random(seed);
    Fingerprint fingerprint;
    std::vector<double> times;

    for (int played = 0; played < rounds; ++played) {
        rules::Round round(rules::DealHands(random));
        while (round.InProgress()) {
            const double start = ThreadMicroseconds();
            const std::optional<rules::Hand> play = computer::ChoosePlay(round, {}, random);
            // The time is taken before the list grows, so storing it is not measured.
            times.push_back(ThreadMicroseconds() - start);

            // A pass adds an empty hand, which leaves just the closing zero.
            fingerprint.Add(play.value_or(rules::Hand{}));
            if (!(play ? round.Play(*play) : round.Pass()))
                throw std::logic_error("a seat made an illegal move");
        }
    }

    std::ranges::sort(times);
    // Rounds down to an existing entry: with 200 times, the 99th percentile is index 199 * 99 /
    // 100 = 197.
    const auto percentile = [&](std::size_t percent) { return times[(times.size() - 1) * percent / 100]; };
    return {times.size(), percentile(50), percentile(99), times.back(), fingerprint.Value()};
}

}  // namespace bench
