#pragma once

#include <cstddef>
#include <cstdint>

namespace bench {

/// Times are CPU time of the deciding thread.
struct DecisionReport {
    std::size_t decisions;
    double medianMicroseconds;
    double p99Microseconds;
    double maxMicroseconds;
    std::uint64_t fingerprint;  ///< Of every move made. A refactoring must not change it.
};

/// Plays at least one round with all four seats on the computer's policy, at full skill.
DecisionReport MeasureDecisions(int rounds, std::uint32_t seed);

}  // namespace bench
