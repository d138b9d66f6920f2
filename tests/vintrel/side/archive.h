/*
 * Builds tar archives in memory: Member makes a header with its padded bytes, and Archive adds the
 * two zero blocks that end a tar.
 */
#pragma once

#include <numeric>
#include <string>

#include <fmt/core.h>

namespace vintrel::testing {

/// One member of a tar archive.
inline std::string Member(const std::string& name, std::string bytes, char type = '0') {
    std::string header(512, '\0');
    const auto put = [&](std::size_t at, const std::string& text) { header.replace(at, text.size(), text); };
    put(0, name);
    put(124, fmt::format("{:011o}", bytes.size()));
    // The checksum counts its own field as eight spaces, so these go in before the sum; type lands
    // at 148 + 8 = 156.
    put(148, std::string(8, ' ') + type);
    put(257, "ustar");
    put(148, fmt::format("{:06o}", std::accumulate(header.begin(), header.end(), 0)) + '\0');
    bytes.resize((bytes.size() + 511) / 512 * 512);
    return header + bytes;
}

inline std::string Archive(const std::string& members) {
    return members + std::string(1024, '\0');
}

}  // namespace vintrel::testing
