#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

struct Folders {
    std::filesystem::path data;    ///< What must last.
    std::filesystem::path cache;   ///< What can be fetched again.
    std::filesystem::path config;  ///< What the user writes; never created by the game.

    /// The user's folders for an application, by the XDG rules.
    static Folders ForUser(std::string_view application);
    /// Everything under one folder.
    static Folders Under(const std::filesystem::path& folder);
};

/// Creates the data and cache folders for their owner alone and holds the data folder against
/// other games while it lives. A StartUpError when it is unusable or already held.
class FolderLock {
public:
    explicit FolderLock(const Folders& folders);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int descriptor_ = -1;
};

}  // namespace engine
