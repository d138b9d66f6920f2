/*
 * Arithmetic for balances and counters that stops at a limit instead of overflowing, and the list
 * of round amounts a growing balance has passed.
 */
#include "record/currencies.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include <fmt/core.h>

namespace record {
namespace {

// The limit comes before the logarithm because an infinite result could not be converted to int.
int Decade(double amount) {
    return amount > 0 ? static_cast<int>(std::floor(std::log10(NumberLimit(amount)))) : 0;
}

}  // namespace

double NumberLimit(double number) {
    return std::isnan(number) ? 0 : std::min(number, kCoinLimit);
}

double AddCurrency(double number, double value) {
    return std::max(0.0, NumberLimit(number + value));
}

int AddSaturating(int number, int value) {
    using Limits = std::numeric_limits<int>;
    // The sum is formed in 64 bits, where two ints cannot overflow, and only then clamped.
    return static_cast<int>(
        std::clamp<std::int64_t>(std::int64_t{number} + value, Limits::min(), Limits::max()));
}

std::vector<std::string> CoinMilestones(double best, double coins) {
    std::vector<std::string> passed;
    if (coins <= 0 || coins <= best) return passed;

    // From 30000 to 2000000, factor 1 covers decades 5 to 6 ("1e5", "1e6"), and factor 5 compares
    // 6000 with 400000, giving decades 4 to 5 ("5e4", "5e5").
    for (const int factor : {1, 5})
        for (int decade = Decade(best / factor) + 1; decade <= Decade(coins / factor); ++decade)
            passed.push_back(fmt::format("{}e{}", factor, decade));
    return passed;
}

}  // namespace record
