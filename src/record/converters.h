#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

// Lenient readers of stored and received values. Each gives `fallback` in place of failing: for null, an
// object, an array, a text of another form or a number that does not fit.
namespace record {

/// Numbers become their decimal text, and booleans "True" or "False".
std::string LoadString(const nlohmann::json& value, std::string fallback);
/// Never gives a number that is not finite.
double LoadDouble(const nlohmann::json& value, double fallback);
float LoadFloat(const nlohmann::json& value, float fallback);
/// Fractions go to the nearest integer, halves to the even one.
int LoadInt(const nlohmann::json& value, int fallback);
std::int64_t LoadLong(const nlohmann::json& value, std::int64_t fallback);
bool LoadBool(const nlohmann::json& value, bool fallback);

/// "True" or "False" in any case. Here and below, white space around the text is ignored.
bool StringToBool(std::string_view text, bool fallback);
int StringToInt(std::string_view text, int fallback);
std::int64_t StringToLong(std::string_view text, std::int64_t fallback);
double StringToDouble(std::string_view text, double fallback);

/// The nearest integer, halves to the even one; 0 when there is none in range.
int ConvertInt(double value);

/// A number as it is stored: without a fraction when it is whole and fits 64 bits.
nlohmann::json StoredNumber(double value);

/// The member `key` of an object, or null when it has none.
const nlohmann::json& Member(const nlohmann::json& object, std::string_view key);

}  // namespace record
