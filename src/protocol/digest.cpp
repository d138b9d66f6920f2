/*
 * Wraps libcrypto's hashing, random numbers and secret comparison, and writes raw bytes as
 * lower-case hex. The two public hashes differ only in the algorithm they hand to one shared
 * helper. A failed libcrypto call ends in std::runtime_error, so no caller receives a half-filled
 * result.
 */
#include "protocol/digest.h"

#include <stdexcept>

#include <fmt/core.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace protocol {
namespace {

unsigned char* Bytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

std::string Hex(std::string_view bytes) {
    std::string hex;
    // The loop variable is unsigned so that a byte such as 0xE9 prints as "e9" and not as a
    // negative number.
    for (unsigned char byte : bytes) hex += fmt::format("{:02x}", byte);
    return hex;
}

std::string DigestHex(const EVP_MD* kind, std::string_view bytes) {
    // The algorithm decides the buffer's length: 16 bytes for MD5, which become 32 digits.
    std::string digest(EVP_MD_get_size(kind), '\0');
    if (EVP_Digest(bytes.data(), bytes.size(), Bytes(digest), nullptr, kind, nullptr) != 1)
        throw std::runtime_error(fmt::format("libcrypto cannot compute {}", EVP_MD_get0_name(kind)));
    return Hex(digest);
}

}  // namespace

std::string Md5Hex(std::string_view bytes) {
    return DigestHex(EVP_md5(), bytes);
}

std::string Sha256Hex(std::string_view bytes) {
    return DigestHex(EVP_sha256(), bytes);
}

std::string RandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(Bytes(bytes), static_cast<int>(count)) != 1)
        throw std::runtime_error("libcrypto has no random bytes to give");
    return bytes;
}

std::string RandomHex(std::size_t byteCount) {
    return Hex(RandomBytes(byteCount));
}

bool SecretsEqual(std::string_view a, std::string_view b) {
    // The lengths must match first, because CRYPTO_memcmp reads a.size() bytes from both sides.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace protocol
