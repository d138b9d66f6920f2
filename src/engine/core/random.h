#pragma once

#include <bit>
#include <cstdint>
#include <random>

namespace engine {

/// The game's generator: one seed gives the same draws with every standard library.
class Random {
public:
    explicit Random(std::uint64_t seed) : firstSeed_(seed), bits_(seed) {}

    /// Starts afresh. The first seed is mixed in, so that it still tells apart runs whose clocks agree.
    void Reseed(std::uint32_t seed) { bits_.seed(std::rotl(firstSeed_, 32) ^ seed); }

    /// An integer in [min, max), or `min` when that range is empty.
    int Range(int min, int max) {
        if (max <= min) return min;
        const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
        return static_cast<int>(min + static_cast<std::int64_t>(bits_() % span));
    }

    /// A number between `min` and `max`.
    float Range(float min, float max) {
        return min + (max - min) * (static_cast<float>(bits_() >> 40U) * 0x1p-24F);
    }

private:
    std::uint64_t firstSeed_;
    std::mt19937_64 bits_;
};

}  // namespace engine
