#pragma once

#include <cstdint>
#include <random>

#include "rules/random.h"

namespace rules {

/// A generator for rounds played outside the game: the same seed gives the same draws.
class SeededRandom final : public Random {
public:
    explicit SeededRandom(std::uint32_t seed) : engine_(seed) {}

    int Range(int min, int max) override { return std::uniform_int_distribution(min, max - 1)(engine_); }

private:
    std::mt19937 engine_;
};

}  // namespace rules
