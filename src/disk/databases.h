#pragma once

#include <filesystem>

// What the settings store and the server do alike with their SQLite files.
namespace disk {

/// How long a connection waits for a lock: long enough for a backup tool or a look with the sqlite3
/// command to finish.
inline constexpr int kLockWaitMs = 5000;

/// Renames a closed, damaged database and its journals to "NAME.damaged", or the first free one of
/// "NAME-2.damaged"…, beside it, and returns that name once the folder has it on the disk. Throws
/// std::runtime_error when it cannot.
std::filesystem::path SetAside(const std::filesystem::path& file);

}  // namespace disk
