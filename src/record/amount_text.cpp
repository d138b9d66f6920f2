/*
 * Turns amounts into display text by working on decimal digits rather than by dividing. A
 * magnitude is first written in scientific form; its digits are then picked by place, which cuts
 * decimals without rounding them. The exponent chooses between grouped digits, a suffix and a
 * written exponent.
 */
#include "record/amount_text.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "record/currencies.h"

namespace record {
namespace {

constexpr int kFirstNamedExponent = 6;
constexpr int kFirstLetterExponent = 15;
constexpr int kFirstWrittenExponent = 93;
constexpr int kShownDecimals = 2;

/// The 15 significant digits of a magnitude, the first of which counts 10^`exponent`.
struct Digits {
    std::string text;
    int exponent = 0;

    explicit Digits(double value) {
        const std::string scientific = fmt::format("{:.14e}", NumberLimit(std::abs(value)));
        const size_t mark = scientific.find('e');
        // Drops the decimal point: 12345 is written "1.23450000000000e+04", giving the digits
        // "123450000000000" and the exponent 4.
        text = scientific.front() + scientific.substr(2, mark - 2);
        exponent = std::stoi(scientific.substr(mark + 1));
    }

    /// The digit that counts 10^`place`.
    char At(int place) const {
        // For 12345, place 4 is index 0, the "1". Places before the first digit or after the last
        // read as "0".
        const int index = exponent - place;
        return index >= 0 && index < std::ssize(text) ? text[index] : '0';
    }
};

std::string Suffix(int exponent) {
    // Exponents 6, 9 and 12 give "M", "B" and "T".
    if (exponent < kFirstLetterExponent) return {"MBT"[(exponent - kFirstNamedExponent) / 3]};
    // 15 gives "aa" and 90 gives "zz". From 93 the letters would run out, so the caller must
    // switch to a written exponent first.
    return std::string(2, static_cast<char>('a' + (exponent - kFirstLetterExponent) / 3));
}

}  // namespace

int GetExponent(double n) {
    return std::max(0, Digits(n).exponent);
}

std::string FormatNumber(double n, int e, int decimals) {
    const Digits digits(n);
    std::string text;
    // Starts at place 0 or higher, so a number below 10^e still shows a "0" before the point.
    for (int place = std::max(digits.exponent - e, 0); place >= 0; --place) {
        text += digits.At(e + place);
        if (place > 0 && place % 3 == 0) text += ',';
    }
    if (decimals > 0) text += '.';
    for (int place = 1; place <= decimals; ++place) text += digits.At(e - place);
    return text;
}

std::string GroupedNumber(double value) {
    const double whole = std::round(value);
    // The sign is taken after rounding, so -0.4 shows as "0" and not "-0".
    return (whole < 0 ? "-" : "") + FormatNumber(std::abs(whole), 0, 0);
}

std::string PlainNumber(double value) {
    return fmt::format("{:.15G}", value);
}

std::string CurrencyType(double value) {
    const double amount = std::abs(value);
    const int exponent = GetExponent(amount);
    if (exponent < kFirstNamedExponent) return GroupedNumber(amount);
    if (exponent >= kFirstWrittenExponent)
        return fmt::format("{}ᴇ{}", FormatNumber(amount, exponent, kShownDecimals), exponent);

    // Rounds the exponent down to a multiple of three: 12345678901 has exponent 10 and band 9,
    // hence "12.34B".
    const int band = exponent / 3 * 3;
    return FormatNumber(amount, band, kShownDecimals) + Suffix(band);
}

std::string CurrencyType(double multiplier, double value, std::string_view sign) {
    // The product's own sign is lost, so the caller's `sign` is the only one shown.
    return std::string(sign) + CurrencyType(multiplier * value);
}

}  // namespace record
