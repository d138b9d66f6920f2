#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

namespace vintrel {

/// One member of a binary object. Nulls, nested objects and arrays all read as `std::monostate`.
using BinaryValue = std::variant<std::monostate, bool, std::int64_t, double, std::string>;

/// The members of a binary object by name.
using BinaryObject = std::map<std::string, BinaryValue, std::less<>>;

/// Says why a stream is not a binary object that can be read.
class BinaryObjectError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The limit on a stream, and also on the texts read out of it.
inline constexpr std::size_t kMaxBinaryObjectBytes = 16 << 20;

/// The root object of an [MS-NRBF] stream, as plain data: no class named in the stream is ever made.
/// Throws `BinaryObjectError` when the stream is malformed, truncated, cyclic or oversized.
BinaryObject ReadBinaryObject(std::string_view bytes);

/// The stream of an object whose one member is a text.
std::string WriteBinaryObject(std::string_view className, std::string_view member, std::string_view text);

}  // namespace vintrel
