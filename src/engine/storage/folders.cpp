#include "engine/storage/folders.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

#include <fcntl.h>
#include <fmt/core.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/core/errors.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// The XDG rules ignore a variable that is empty or relative.
std::optional<fs::path> FolderVariable(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || value[0] != '/') return std::nullopt;
    return value;
}

fs::path Home() {
    if (auto home = FolderVariable("HOME")) return *home;
    if (const passwd* user = ::getpwuid(::getuid())) return user->pw_dir;
    throw StartUpError("There is no home folder to keep the game's data in.");
}

fs::path BaseFolder(const char* variable, const char* belowHome) {
    if (auto folder = FolderVariable(variable)) return *folder;
    return Home() / belowHome;
}

/// The databases would refuse such a folder too, but in words that tell the player nothing.
void RequireWritable(const fs::path& folder) {
    constexpr std::uintmax_t kLeastFreeBytes = 1 << 20;
    if (::access(folder.c_str(), W_OK) != 0) {
        const std::string reason = std::generic_category().message(errno);
        throw StartUpError(fmt::format("The data folder {} cannot be written: {}.", folder.string(), reason));
    }
    // A file system that does not know its size reports 0, and one that cannot be asked the most there is.
    std::error_code ignored;
    if (const fs::space_info disk = fs::space(folder, ignored);
        disk.capacity > 0 && disk.available < kLeastFreeBytes) {
        throw StartUpError(fmt::format(
            "The disk of the data folder {} is full. Make some room and start again.", folder.string()));
    }
}

/// An open descriptor that holds the lock, or -1 with errno telling why there is none.
int HoldLock(const fs::path& file, int flags) {
    const int descriptor = ::open(file.c_str(), flags | O_CLOEXEC, 0600);
    if (descriptor < 0 || ::flock(descriptor, LOCK_EX | LOCK_NB) == 0) return descriptor;
    const int reason = errno;
    ::close(descriptor);
    errno = reason;
    return -1;
}

/// The lock is on the folder itself rather than on a file in it, so that a cleaner or a sync tool that
/// deletes or replaces the folder's files cannot release it under a running game; and the kernel drops
/// it with the process, so a crash never leaves the folder held. A file system that cannot lock a folder,
/// as NFS, whose emulation of these locks needs a file open for writing, gets a lock file instead.
int LockFolder(const fs::path& folder) {
    const int descriptor = HoldLock(folder, O_RDONLY | O_DIRECTORY);
    if (descriptor >= 0 || errno == EWOULDBLOCK) return descriptor;
    return HoldLock(folder / "lock", O_RDWR | O_CREAT);
}

}  // namespace

Folders Folders::ForUser(std::string_view application) {
    return {BaseFolder("XDG_DATA_HOME", ".local/share") / application,
            BaseFolder("XDG_CACHE_HOME", ".cache") / application,
            BaseFolder("XDG_CONFIG_HOME", ".config") / application};
}

Folders Folders::Under(const fs::path& folder) {
    return {folder, folder / "cache", folder};
}

FolderLock::FolderLock(const Folders& folders) {
    for (const fs::path& folder : {folders.data, folders.cache}) {
        if (!CreatePrivateFolder(folder)) {
            throw StartUpError(fmt::format("The folder {} cannot be created.", folder.string()));
        }
    }

    RequireWritable(folders.data);

    descriptor_ = LockFolder(folders.data);
    if (descriptor_ >= 0) return;

    const std::error_code error(errno, std::generic_category());
    if (error == std::errc::operation_would_block) {
        throw StartUpError(
            fmt::format("Another game is already running on the data folder {}.", folders.data.string()));
    }
    throw StartUpError(
        fmt::format("The data folder {} cannot be used: {}.", folders.data.string(), error.message()));
}

FolderLock::~FolderLock() {
    ::close(descriptor_);
}

}  // namespace engine
