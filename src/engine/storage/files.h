#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "disk/folders.h"

namespace engine {

/// None when the file cannot be read or is larger than `maxBytes`.
std::optional<std::string> ReadFile(const std::filesystem::path& file,
                                    std::size_t maxBytes = std::size_t{64} << 20U);

/// Replaces the file whole or not at all, readable by its owner alone. Creates its folder. When it
/// returns true, the file is on the disk under its name.
[[nodiscard]] bool WriteFile(const std::filesystem::path& file, std::string_view bytes);

/// Creates whatever is missing of a folder for its owner alone; what exists keeps its rights.
[[nodiscard]] bool CreatePrivateFolder(const std::filesystem::path& folder);

using disk::SyncFolder;
using disk::UnusedPath;

}  // namespace engine
