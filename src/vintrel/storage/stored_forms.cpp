/*
 * Converts between the forms in which records keep their values on disk and the ones the program
 * works with. Texts pass through UTF-16, because both the escaped form and the MD5 are defined on
 * its code units. Timers are written by `TimerText` and read back by `SecondsSince`, which share
 * one tick count and one pair of bit constants. `ReadOldRecord` turns a binary record into JSON
 * and throws rather than lose a value.
 */
#include "vintrel/storage/stored_forms.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <iterator>

#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <utf8.h>

#include "protocol/digest.h"
#include "protocol/json_text.h"
#include "vintrel/storage/binary_object.h"
#include "vintrel/text.h"

namespace vintrel {
namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

// The ticks from the start of year 1 to the start of 1970, which moves a system clock time onto
// the stored scale.
constexpr Ticks kUnixEpoch{621'355'968'000'000'000};
// The low 62 bits. A timer's ticks fit in them, and masking with them takes off the two highest
// bits, `kLocalTimeMark` among them.
constexpr std::int64_t kTickBits = (std::int64_t{1} << 62) - 1;
constexpr std::int64_t kLocalTimeMark = std::numeric_limits<std::int64_t>::min();
/// A thousand years, which keeps a timer's start within the calendar.
constexpr double kMaxSecondsAgo = 3e10;

// Rounds down, so a moment that falls between two ticks of 100 ns counts as the earlier one.
Ticks TicksOf(std::chrono::system_clock::time_point moment) {
    return std::chrono::floor<Ticks>(moment.time_since_epoch()) + kUnixEpoch;
}

// Invalid bytes are replaced first, since `utf8to16` throws on them. Callers therefore get units
// for whatever input they pass.
std::u16string ToUtf16(std::string_view text) {
    return utf8::utf8to16(utf8::replace_invalid(std::string(text)));
}

/// A member of the old record, whose texts may be null.
template <typename Value>
Value Member(const BinaryObject& record, std::string_view name) {
    // An absent member is an error, while one that is present without a `Value` in it, such as a
    // null text, gives the empty value: "", 0 or false.
    const auto member = record.find(name);
    if (member == record.end()) throw BinaryObjectError(fmt::format("the record has no {}", name));
    const Value* value = std::get_if<Value>(&member->second);
    return value ? *value : Value{};
}

nlohmann::json JsonMember(const BinaryObject& record, std::string_view name) {
    const auto text = Member<std::string>(record, name);
    if (text.empty()) return nullptr;
    // One level less than the limit, because `ReadOldRecord` puts the value inside an object,
    // which adds a level.
    nlohmann::json value = protocol::ParseJson(text, protocol::kMaxJsonDepth - 1);
    // The file is deleted once converted, so what cannot be carried over must stop the conversion.
    if (value.is_discarded()) throw BinaryObjectError(fmt::format("the record's {} is not JSON", name));
    return value;
}

}  // namespace

std::string StringToUnicode(std::string_view srcText) {
    std::string escaped;
    for (const char16_t unit : ToUtf16(srcText)) escaped += fmt::format("\\u{:04X}", unsigned{unit});
    return escaped;
}

std::string UnicodeToString(std::string_view srcText) {
    constexpr std::size_t kGroup = 6;
    std::u16string units;
    for (; srcText.size() >= kGroup; srcText.remove_prefix(kGroup)) {
        std::uint16_t unit = 0;
        const char* end = srcText.data() + kGroup;
        // All four digits must be read: at "00G1" the parser stops early, and the whole text is
        // given up rather than this group alone.
        if (std::from_chars(srcText.data() + 2, end, unit, 16).ptr != end) return {};
        units += static_cast<char16_t>(unit);
    }
    // Units that are not valid UTF-16, such as half of a surrogate pair, make the conversion
    // throw.
    try {
        return utf8::utf16to8(units);
    } catch (const utf8::exception&) {
        return {};
    }
}

std::string GetMd5Sum(std::string_view text) {
    std::string bytes;
    for (const char16_t unit : ToUtf16(text)) {
        // The low byte goes first, whatever the machine's own byte order: "A" is hashed as the
        // bytes 41 00.
        bytes += static_cast<char>(unit & 0xff);
        bytes += static_cast<char>(unit >> 8);
    }
    return protocol::Md5Hex(bytes);
}

std::string TimerText(std::chrono::system_clock::time_point now, double secondsAgo) {
    const std::chrono::duration<double> offset(std::clamp(secondsAgo, -kMaxSecondsAgo, kMaxSecondsAgo));
    // The mark is the sign bit, so the text is a negative number: a start at the beginning of 1970
    // is written as -8602016068854775808. A negative `secondsAgo` puts the start in the future.
    return std::to_string((TicksOf(now) - std::chrono::round<Ticks>(offset)).count() | kLocalTimeMark);
}

std::optional<double> SecondsSince(std::string_view timerText, std::chrono::system_clock::time_point now) {
    const auto stored = ParseNumber<std::int64_t>(timerText);
    if (!stored) return std::nullopt;
    // The mask turns the negative number back into plain ticks. The result is negative when the
    // start lies after `now`.
    return std::chrono::duration<double>(TicksOf(now) - Ticks(*stored & kTickBits)).count();
}

// Each member named here must be present, or `Member` throws and no partial record is returned.
// The two JSON texts are stored as parsed values, not as strings.
nlohmann::json ReadOldRecord(std::string_view bytes) {
    const BinaryObject record = ReadBinaryObject(bytes);
    nlohmann::json stored;
    stored["gameToken"] = Member<std::string>(record, "gameToken");
    stored["gameID"] = Member<std::string>(record, "gameID");
    stored["gameData"] = JsonMember(record, "gameData");
    stored["gameDataVersion"] = Member<std::int64_t>(record, "gameDataVersion");
    stored["timeCounters"] = JsonMember(record, "timeCounters");
    stored["gameRate"] = Member<bool>(record, "gameRate");
    return stored;
}

}  // namespace vintrel
