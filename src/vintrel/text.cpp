/*
 * Small text helpers that work on bytes and do not change their input. `Split`, `Replaced` and
 * `Shortened` return copies, while `Trimmed` returns a view that lives no longer than the text it
 * was given.
 */
#include "vintrel/text.h"

#include <algorithm>

namespace vintrel {

Fields Split(std::string_view text, std::string_view separator, EmptyPieces empty) {
    Fields pieces;
    // The `<=` lets a separator at the very end yield a last empty piece: "a,,b," split at ","
    // gives "a", "", "b", "" with `Keep`, and "a", "b" with `Drop`. The separator must not be
    // empty, as its length moves `start` on.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        if (end > start || empty == EmptyPieces::Keep) pieces.emplace_back(text.substr(start, end - start));
        start = end + separator.size();
    }
    return pieces;
}

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::string Replaced(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // Searches only what is left of the input, so text put in is not replaced again: "aaa" with
    // "aa" to "b" gives "ba". `from` must not be empty.
    for (std::size_t at = text.find(from); at != std::string_view::npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string Shortened(std::string_view text, std::size_t maxBytes) {
    // In UTF-8, each byte of a character after its first has the form 10xxxxxx. Cutting "aé" (61
    // C3 A9) at 2 would split the é, so the cut moves back to 1 and leaves "a".
    const auto continuesCharacter = [](unsigned char byte) { return (byte & 0xc0) == 0x80; };
    while (maxBytes > 0 && maxBytes < text.size() && continuesCharacter(text[maxBytes])) --maxBytes;
    return std::string(text.substr(0, maxBytes));
}

}  // namespace vintrel
