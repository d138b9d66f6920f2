#include "disk/databases.h"

#include <stdexcept>
#include <system_error>

#include "disk/folders.h"

namespace disk {

namespace fs = std::filesystem;

fs::path SetAside(const fs::path& file) {
    fs::path aside = UnusedPath(file.string() + ".damaged");
    // The file last, so that a set-aside name never stands without the journal that it needs.
    for (const char* suffix : {"-wal", "-shm", ""}) {
        std::error_code error;
        fs::rename(file.string() + suffix, aside.string() + suffix, error);
        if (error && error != std::errc::no_such_file_or_directory)
            throw std::runtime_error("a rename failed: " + error.message());
    }
    if (!SyncFolder(file.parent_path())) throw std::runtime_error("its folder could not be flushed");
    return aside;
}

}  // namespace disk
