#pragma once

#include <string_view>

namespace protocol {

/// Up to 15 bytes of ASCII letters and digits, "_", CJK ideographs and white space.
bool FitsInName(std::string_view text);

/// The same, and at least 3 bytes.
bool IsWellFormedName(std::string_view name);

}  // namespace protocol
