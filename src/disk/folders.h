#pragma once

#include <filesystem>

// What the game and the server alike need of a folder for their files to survive a power cut.
namespace disk {

/// Puts the names in a folder on the disk, which a rename or a new file needs to survive a power cut.
[[nodiscard]] bool SyncFolder(const std::filesystem::path& folder);

/// `file` itself when nothing is there, else the first free one of "name-2.ext", "name-3.ext"…
std::filesystem::path UnusedPath(const std::filesystem::path& file);

}  // namespace disk
