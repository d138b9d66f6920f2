#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace fuzz {

/// Each program's own: feeds one input to its subject. An exception that gets out is a finding.
void Try(std::string_view input);

/// Ends the run with a finding unless `holds`.
inline void Check(bool holds, std::string_view finding) {
    if (holds) return;
    std::fprintf(stderr, "Finding: %.*s\n", static_cast<int>(finding.size()), finding.data());
    std::abort();
}

}  // namespace fuzz

// Only one file of each program includes this header.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Try({reinterpret_cast<const char*>(data), size});
    return 0;
}
