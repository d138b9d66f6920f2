#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace vintrel {

/// Every UTF-16 code unit of a UTF-8 text as a backslash, "u" and four upper-case hex digits.
std::string StringToUnicode(std::string_view srcText);
/// The inverse. A trailing rest is ignored; a malformed text gives "".
std::string UnicodeToString(std::string_view srcText);

/// The MD5 of a text's UTF-16 little-endian bytes, in lower-case hex.
std::string GetMd5Sum(std::string_view text);

/// A timer's start: ticks of 100 ns since the year 1, UTC, with the top bit set, in decimal.
std::string TimerText(std::chrono::system_clock::time_point now, double secondsAgo);
/// The seconds from a timer's start to `now`; none when the text is not a timer's.
std::optional<double> SecondsSince(std::string_view timerText, std::chrono::system_clock::time_point now);

/// The stored form of the record in an old record file. Throws `BinaryObjectError`.
nlohmann::json ReadOldRecord(std::string_view bytes);

}  // namespace vintrel
