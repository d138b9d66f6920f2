#pragma once

#include <string>
#include <string_view>

// Amounts are read to 15 significant digits, so a power of ten that a double misses by a hair still
// shows as one. The texts are the same in every locale.
namespace record {

/// The short text of an amount without its sign: "30,000", "1.23M", "12.34B", "5.00T", "1.00aa" to
/// "999.99zz", then "1.00ᴇ93". Decimals are cut, never rounded.
std::string CurrencyType(double value);

/// `sign` followed by the short text of the product.
std::string CurrencyType(double multiplier, double value, std::string_view sign);

/// The nearest whole number in groups of three digits: "-1,234,568".
std::string GroupedNumber(double value);

/// The number without separators and without needless decimals: "30000", "0.5", "1E+20".
std::string PlainNumber(double value);

/// `n` / 10^`e` cut to `decimals` decimals, for `n` of 0 or more.
std::string FormatNumber(double n, int e, int decimals);

/// The number of digits in the whole part of `n`, less one.
int GetExponent(double n);

}  // namespace record
