#include "disk/folders.h"

#include <cerrno>

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

namespace disk {

namespace fs = std::filesystem;

bool SyncFolder(const fs::path& folder) {
    const int descriptor = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return false;
    // Some file systems cannot flush a folder, and keep its names safe by other means.
    const bool synced = ::fsync(descriptor) == 0 || errno == EINVAL;
    ::close(descriptor);
    return synced;
}

fs::path UnusedPath(const fs::path& file) {
    fs::path candidate = file;
    std::error_code error;
    for (int number = 2; fs::exists(fs::symlink_status(candidate, error)); ++number) {
        candidate.replace_filename(
            fmt::format("{}-{}{}", file.stem().string(), number, file.extension().string()));
    }
    return candidate;
}

}  // namespace disk
