/*
 * Reads loosely typed JSON and text into plain C++ values. The loaders branch on the JSON type and
 * send strings through the same strict parser as the text functions, while fractions go through
 * one rounding helper that refuses what does not fit. Those helpers report failure as an empty
 * optional, and the public functions replace it with the fallback or, in ConvertInt, with 0.
 */
#include "record/converters.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

namespace record {
namespace {

using nlohmann::json;

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\n\v\f\r";
    const size_t first = text.find_first_not_of(kSpace);
    // Text of white space alone becomes empty, which then fails to parse.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

template <typename Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    // from_chars does not accept a leading plus, so one is dropped. "+-5" keeps its plus and
    // therefore fails instead of reading as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    Number number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // The whole text must be used up: "12abc" fails, and so does "1.5" for an integer.
    if (error != std::errc{} || end != text.end()) return std::nullopt;
    return number;
}

template <typename Integer>
std::optional<Integer> Round(double value) {
    // The lowest value is a power of two, so both bounds are exact.
    constexpr auto kLowest = static_cast<double>(std::numeric_limits<Integer>::min());
    const double rounded = std::nearbyint(value);
    // The upper bound is one past the largest integer, 2147483648 for a 32-bit int, so the
    // comparison is strict. NaN fails both comparisons and gives nothing.
    if (rounded >= kLowest && rounded < -kLowest) return static_cast<Integer>(rounded);
    return std::nullopt;
}

template <typename Integer>
Integer LoadInteger(const json& value, Integer fallback) {
    const auto narrow = [&](auto wide) {
        // Compares by mathematical value, so a large unsigned number does not turn negative on the
        // way.
        return std::in_range<Integer>(wide) ? static_cast<Integer>(wide) : fallback;
    };
    // Must come before the next test, which also holds for unsigned numbers and would read those
    // above the signed range wrongly.
    if (value.is_number_unsigned()) return narrow(value.get<std::uint64_t>());
    if (value.is_number_integer()) return narrow(value.get<std::int64_t>());
    if (value.is_number_float()) return Round<Integer>(value.get<double>()).value_or(fallback);
    // Strings are not rounded: the number 2.5 loads as 2, but the text "2.5" gives the fallback.
    if (value.is_string()) return Parse<Integer>(value.get<std::string>()).value_or(fallback);
    if (value.is_boolean()) return value.get<bool>() ? 1 : 0;
    return fallback;
}

bool IsWord(std::string_view text, std::string_view lowerCaseWord) {
    return std::ranges::equal(Trim(text), lowerCaseWord, {}, [](unsigned char c) { return std::tolower(c); });
}

}  // namespace

std::string LoadString(const json& value, std::string fallback) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number()) return value.dump();
    if (value.is_boolean()) return value.get<bool>() ? "True" : "False";
    return fallback;
}

double LoadDouble(const json& value, double fallback) {
    if (value.is_number()) return std::isfinite(value.get<double>()) ? value.get<double>() : fallback;
    if (value.is_string()) return StringToDouble(value.get<std::string>(), fallback);
    if (value.is_boolean()) return value.get<bool>() ? 1 : 0;
    return fallback;
}

float LoadFloat(const json& value, float fallback) {
    const double number = LoadDouble(value, fallback);
    // The range is checked first because converting a double beyond float's range is undefined.
    return std::abs(number) <= std::numeric_limits<float>::max() ? static_cast<float>(number) : fallback;
}

int LoadInt(const json& value, int fallback) {
    return LoadInteger(value, fallback);
}

std::int64_t LoadLong(const json& value, std::int64_t fallback) {
    return LoadInteger(value, fallback);
}

bool LoadBool(const json& value, bool fallback) {
    if (value.is_boolean()) return value.get<bool>();
    // Any number but zero is true, yet the text "1" gives the fallback, as only the two words are
    // read.
    if (value.is_number()) return value.get<double>() != 0;
    if (value.is_string()) return StringToBool(value.get<std::string>(), fallback);
    return fallback;
}

bool StringToBool(std::string_view text, bool fallback) {
    if (IsWord(text, "true")) return true;
    if (IsWord(text, "false")) return false;
    return fallback;
}

int StringToInt(std::string_view text, int fallback) {
    return Parse<int>(text).value_or(fallback);
}

std::int64_t StringToLong(std::string_view text, std::int64_t fallback) {
    return Parse<std::int64_t>(text).value_or(fallback);
}

double StringToDouble(std::string_view text, double fallback) {
    const std::optional<double> number = Parse<double>(text);
    // from_chars also accepts "inf" and "nan", which are turned away here.
    return number && std::isfinite(*number) ? *number : fallback;
}

int ConvertInt(double value) {
    return Round<int>(value).value_or(0);
}

json StoredNumber(double value) {
    const std::optional<std::int64_t> whole = Round<std::int64_t>(value);
    // 3.0 is stored as 3. 3.5 rounds to 4, which differs, so it stays a double, as does 1e20,
    // which has no 64-bit integer.
    if (whole && static_cast<double>(*whole) == value) return *whole;
    return value;
}

const json& Member(const json& object, std::string_view key) {
    // Static, so that the returned reference outlives the call. A reference to a found member
    // lives only as long as `object` keeps it, so do not pass a temporary and hold on to the
    // result.
    static const json kNull;
    const auto found = object.find(key);
    return found == object.end() ? kNull : *found;
}

}  // namespace record
