/*
 * Checks file storage on real temporary folders: whole replacement of files, the choice of user
 * folders, the lock against a second game, and resource lookup that stays within its folder. To
 * see when data reaches the disk, the program's fsync is replaced by one that records the path and
 * then does the real work. The durability test compares that record with the names a folder held
 * at each flush.
 */
#include "engine/storage/files.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/syscall.h>
#include <unistd.h>

#include "disk/databases.h"
#include "engine/core/errors.h"
#include "engine/storage/folders.h"
#include "engine/storage/resources.h"
#include "engine/storage/temporary_folder.h"

namespace {

/// What the program has flushed to the disk, by the path of each descriptor at the time, with the names
/// that a folder held then.
std::multimap<std::filesystem::path, std::set<std::string>>& Flushed() {
    // A function-local static is built on first use, so fsync may be called at any time, even
    // before main.
    static std::multimap<std::filesystem::path, std::set<std::string>> flushed;
    return flushed;
}

}  // namespace

// Stands in for the C library's, so that a test sees what reached the disk and when.
extern "C" int fsync(int descriptor) {
    std::error_code error;
    // The link gives the path that the descriptor has at this moment; a later rename does not
    // alter the record.
    const auto path = std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(descriptor), error);
    std::set<std::string> names;
    // For a plain file the iterator fails into `error` and equals the end, which leaves the set of
    // names empty.
    for (const auto& entry : std::filesystem::directory_iterator(path, error))
        names.insert(entry.path().filename());
    Flushed().emplace(path, std::move(names));
    // Goes straight to the kernel, as calling fsync here would recurse. The caller still gets the
    // real result.
    return static_cast<int>(syscall(SYS_fsync, descriptor));
}

namespace engine {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

TEST(Files, AreReplacedWholeAndReadWithinABound) {
    const TemporaryFolder folder;
    const fs::path file = folder.Path() / "new" / "deep" / "share.png";
    ASSERT_TRUE(WriteFile(file, "a longer first content") && WriteFile(file, "second"));
    // "second" has six bytes: a bound of 6 admits it, while 5 yields nothing rather than a
    // shortened text. No tail of the longer first content may remain.
    EXPECT_EQ(ReadFile(file, 6), "second");
    EXPECT_EQ(ReadFile(file, 5), std::nullopt);
    EXPECT_EQ(ReadFile(file.parent_path()), std::nullopt);
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(fs::status(folder.Path() / "new").permissions(), fs::perms::owner_all);

    // The write fails because a folder has that name. "new" must still hold just "deep"; a second
    // entry would be a leftover draft.
    EXPECT_FALSE(WriteFile(file.parent_path(), "over a folder"));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path() / "new"), {}), 1) << "a draft was left";

    // The empty file occupies the first unused path, so the next call has to move on to
    // share-3.png.
    ASSERT_TRUE(WriteFile(UnusedPath(file), ""));
    EXPECT_EQ(UnusedPath(file).filename(), "share-3.png");
}

// After a power cut, a file that was renamed into place is there only if its folder reached the disk
// after the rename.
TEST(Files, AreOnTheDiskWithTheirNameWhenWritten) {
    const TemporaryFolder folder;
    const std::pair<const char*, std::function<void()>> renames[] = {
        {"server.key", [&] { ASSERT_TRUE(WriteFile(folder.Path() / "server.key", "key")); }},
        {"store.db.damaged",
         [&] {
             ASSERT_TRUE(WriteFile(folder.Path() / "store.db", "damaged"));
             disk::SetAside(folder.Path() / "store.db");
         }},
    };
    for (const auto& [name, rename] : renames) {
        SCOPED_TRACE(name);
        // Only flushes made by this case may count.
        Flushed().clear();
        rename();
        // The recorded paths have their links resolved, so the folder's path must be canonical to
        // match.
        const auto [first, last] = Flushed().equal_range(fs::canonical(folder.Path()));
        // A flush before the rename does not yet list the final name. Writing store.db also
        // flushes the folder, but only a flush after SetAside can show store.db.damaged.
        EXPECT_TRUE(std::any_of(first, last, [&](const auto& flush) { return flush.second.contains(name); }));
    }
}

TEST(Folders, FollowTheXdgRules) {
    const auto check = [] {
        setenv("HOME", "/home/ann", 1);
        setenv("XDG_DATA_HOME", "/data", 1);
        setenv("XDG_CACHE_HOME", "relative", 1);
        unsetenv("XDG_CONFIG_HOME");
        const Folders folders = Folders::ForUser("game");
        return folders.data == "/data/game" && folders.cache == "/home/ann/.cache/game" &&
               folders.config == "/home/ann/.config/game";
    };
    // The check runs in a child process, so its changes to the environment do not reach other
    // tests. The relative cache path is ignored in favour of the default under HOME, as is the
    // unset one.
    EXPECT_EXIT(std::_Exit(check() ? 0 : 1), ::testing::ExitedWithCode(0), "");
}

TEST(Folders, ASecondGameIsRefusedUntilTheFirstEnds) {
    const TemporaryFolder folder;
    const Folders folders = Folders::Under(folder.Path() / "game");
    {
        const FolderLock first(folders);
        EXPECT_EQ(fs::status(folders.data).permissions(), fs::perms::owner_all);
        EXPECT_THAT([&] { FolderLock{folders}; }, ThrowsMessage<StartUpError>(HasSubstr("already running")));
        // A cleaner may empty the folder under a running game.
        for (const auto& entry : fs::directory_iterator(folders.data)) fs::remove_all(entry.path());
        EXPECT_THAT([&] { FolderLock{folders}; }, ThrowsMessage<StartUpError>(HasSubstr("already running")));
    }
    // The first lock ended with the block above, so the folders can be locked again.
    EXPECT_NO_THROW(FolderLock{folders});
    // /dev/null is no folder, so nothing can be created below it; this too must surface as a
    // StartUpError.
    EXPECT_THROW(FolderLock{Folders::Under("/dev/null/game")}, StartUpError);
}

TEST(Resources, NeverLeaveTheirFolderAndNameWhatIsWrong) {
    const TemporaryFolder folder;
    const fs::path secret = folder.Path() / "secret";
    ASSERT_TRUE(WriteFile(secret, "1") && WriteFile(folder.Path() / "share/Data/good.json", "[1]") &&
                WriteFile(folder.Path() / "share/bad.json", "[1,\n?"));
    const Resources resources(folder.Path() / "share");

    EXPECT_EQ(resources.ReadJson("Data/good.json").at(0), 1);
    // The secret exists, so a refusal cannot be put down to a missing file. The names climb out
    // directly, climb out through a real subfolder, are absolute, name a folder, or are empty.
    for (const char* name : {"../secret", "Data/../../secret", secret.c_str(), "Data", ""}) {
        EXPECT_FALSE(resources.Locate(name)) << name;
    }
    EXPECT_THAT([&] { resources.ReadJson("bad.json"); },
                ThrowsMessage<ContentError>(AllOf(HasSubstr("bad.json"), HasSubstr("line 2"))));
    EXPECT_THAT([&] { resources.ReadJson("none.json"); },
                ThrowsMessage<ContentError>(HasSubstr("none.json")));
}

}  // namespace
}  // namespace engine
