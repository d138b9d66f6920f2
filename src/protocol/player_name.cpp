/*
 * Checks names by size in bytes, by encoding and by a fixed set of permitted characters. An empty
 * text fits but is not well-formed.
 */
#include "protocol/player_name.h"

#include <algorithm>
#include <utility>

#include <utf8.h>

namespace protocol {
namespace {

// Both limits count UTF-8 bytes: an ideograph of the range below takes three, so one reaches the
// minimum and five fill the maximum.
constexpr std::size_t kMinNameBytes = 3;
constexpr std::size_t kMaxNameBytes = 15;

bool IsNameCharacter(char32_t c) {
    constexpr std::pair<char32_t, char32_t> kRanges[] = {{'0', '9'},       {'A', 'Z'},   {'a', 'z'},
                                                         {0x4E00, 0x9FA5}, {'\t', '\r'}, {0x2000, 0x200A}};
    constexpr std::u32string_view kSingles = U"_ \x85\xA0\x1680\x2028\x2029\x202F\x205F\x3000";
    return kSingles.find(c) != kSingles.npos ||
           std::ranges::any_of(kRanges, [c](auto range) { return c >= range.first && c <= range.second; });
}

}  // namespace

bool FitsInName(std::string_view text) {
    // The order matters: utf8to32 throws on invalid UTF-8, so validity is tested before decoding.
    return text.size() <= kMaxNameBytes && utf8::is_valid(text) &&
           std::ranges::all_of(utf8::utf8to32(text), IsNameCharacter);
}

bool IsWellFormedName(std::string_view name) {
    return name.size() >= kMinNameBytes && FitsInName(name);
}

}  // namespace protocol
