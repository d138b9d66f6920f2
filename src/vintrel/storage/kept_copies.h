#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace vintrel {

/// A copy of the record in the data folder that holds what `text`, a record in its stored form, would
/// be kept for: the same game, in the same version of its form, of the same account. A start that is
/// killed before it has used its copy keeps it again at the next, and each copy holds the account's
/// secrets. None when no copy is that sure to be the same.
std::optional<std::filesystem::path> CopyKeptAlready(const std::filesystem::path& folder,
                                                     std::string_view text);

}  // namespace vintrel
