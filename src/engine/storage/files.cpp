/*
 * Reads whole files and replaces them so that the old content stays until the new is complete. A
 * write goes to a draft, which is flushed and closed before it is renamed over the target; the
 * folder is made beforehand and synced afterwards, since the rename is a change to the folder.
 */
#include "engine/storage/files.h"

#include <cerrno>
#include <fstream>

#include <fcntl.h>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

bool WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        // A signal that arrives before any byte is written is no failure, so the same bytes are
        // tried again.
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& file, std::size_t maxBytes) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error || size > maxBytes) return std::nullopt;

    std::string bytes(size, '\0');
    std::ifstream stream(file, std::ios::binary);
    if (!stream.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

bool WriteFile(const fs::path& file, std::string_view bytes) {
    if (!CreatePrivateFolder(file.parent_path())) return false;

    // The draft lies beside its target because a rename cannot cross file systems.
    std::string draft = file.string() + ".XXXXXX";
    const int descriptor = ::mkostemp(draft.data(), O_CLOEXEC);
    if (descriptor < 0) return false;

    const bool whole = WriteAll(descriptor, bytes) && ::fsync(descriptor) == 0;
    if (::close(descriptor) == 0 && whole && ::rename(draft.c_str(), file.c_str()) == 0)
        return SyncFolder(file.parent_path());
    ::unlink(draft.c_str());
    return false;
}

bool CreatePrivateFolder(const fs::path& folder) {
    std::error_code error;
    // The empty path ends the recursion: "a/b" asks for "a", which asks for "".
    if (folder.empty() || fs::is_directory(folder, error)) return true;
    if (!CreatePrivateFolder(folder.parent_path())) return false;
    if (fs::create_directory(folder, error)) fs::permissions(folder, fs::perms::owner_all, error);
    return fs::is_directory(folder, error);
}

}  // namespace engine
