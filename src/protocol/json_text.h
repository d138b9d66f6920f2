#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace protocol {

/// Copying, comparing and writing JSON recurse, so deeper input could overflow the stack.
inline constexpr int kMaxJsonDepth = 64;

/// Whether the arrays and objects of a JSON text nest no deeper than `maxDepth`.
bool NestsWithin(std::string_view text, int maxDepth = kMaxJsonDepth);

/// Reads JSON from outside. Text that is malformed or nests too deeply gives a value that
/// `is_discarded()`, and so is neither object nor array.
nlohmann::json ParseJson(std::string_view text, int maxDepth = kMaxJsonDepth);

/// Writes compact JSON. Bytes that are not UTF-8 become U+FFFD rather than an exception.
std::string WriteJson(const nlohmann::json& value);

}  // namespace protocol
