#pragma once

#include <string>
#include <vector>

namespace record {

/// No balance exceeds this.
inline constexpr double kCoinLimit = 1e300;

/// The number held at `kCoinLimit`; 0 when it is not a number.
double NumberLimit(double number);

/// The sum held within 0 and `kCoinLimit`; 0 when it is not a number.
double AddCurrency(double number, double value);

/// The sum held within the range of an int: for diamonds, counters and experience.
int AddSaturating(int number, int value);

/// The round amounts passed on the way from the best balance so far up to `coins`: first the powers of
/// ten ("1e5", "1e6"), then their fivefolds ("5e4", "5e5").
std::vector<std::string> CoinMilestones(double best, double coins);

}  // namespace record
