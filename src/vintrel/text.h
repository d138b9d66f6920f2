#pragma once

#include <charconv>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vintrel {

/// The fields of a host answer.
using Fields = std::vector<std::string>;
/// The rows of a host answer.
using Rows = std::vector<Fields>;

enum class EmptyPieces { Drop, Keep };

Fields Split(std::string_view text, std::string_view separator, EmptyPieces empty = EmptyPieces::Drop);

std::string_view Trimmed(std::string_view text);

std::string Replaced(std::string_view text, std::string_view from, std::string_view to);

/// At most `maxBytes` of the text, cut between characters.
std::string Shortened(std::string_view text, std::size_t maxBytes);

/// The decimal number that is the whole text, white space aside; none when it is not one or does not fit.
template <typename Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trimmed(text);
    if (text.starts_with('+')) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return number;
}

}  // namespace vintrel
