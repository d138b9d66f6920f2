#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace protocol {

/// The MD5 of `bytes` as 32 lower-case hex digits.
std::string Md5Hex(std::string_view bytes);

/// The SHA-256 of `bytes` as 64 lower-case hex digits.
std::string Sha256Hex(std::string_view bytes);

/// Bytes that nobody can predict. Throws std::runtime_error when the system has none to give.
std::string RandomBytes(std::size_t count);

/// `byteCount` unpredictable bytes as twice as many hex digits, for tokens, keys and private ids.
std::string RandomHex(std::size_t byteCount);

/// Compares in a time that does not tell where two secrets differ.
bool SecretsEqual(std::string_view a, std::string_view b);

}  // namespace protocol
