/*
 * Checks that a settings store keeps its values through reopening, failed writes, damaged files, a
 * foreign journal, a busy file and a killed process. The tests share a fixture that gives each one
 * a fresh folder. They often open a second store on the same file, because the first can answer
 * from values that did not reach the disk. FullDisk makes writes fail on purpose, while
 * KillAWriter forks a process that saves without pause and kills it at a random moment.
 */
#include "engine/storage/settings.h"

#include <csignal>
#include <cstdlib>
#include <thread>

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/errors.h"
#include "engine/core/random.h"
#include "engine/storage/files.h"
#include "engine/storage/temporary_folder.h"
#include "support/outside_reader.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class SettingsTest : public ::testing::Test {
protected:
    // Must stay above file, whose initializer reads the folder's path.
    TemporaryFolder folder;
    fs::path file = folder.Path() / "settings.db";
};

/// While it lives no file can be written, not even by root.
class FullDisk {
public:
    // The member initializer has already set SIGXFSZ to be ignored; without that, the first write
    // over the limit would end the process instead of failing. Only the soft limit drops to zero,
    // so the destructor is allowed to raise it again.
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &limit_);
        const rlimit none{0, limit_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }

    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &limit_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    sighandler_t handler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit_{};
};

TEST_F(SettingsTest, KeepsEveryKindOfValueAcrossRunsInPrivateFiles) {
    // The length is given because the text contains a NUL, where it would otherwise end. It counts
    // 25 plain characters, the NUL, a byte that is not valid UTF-8 and two characters of three
    // bytes each.
    const std::string awkward("'); DROP TABLE settings; \0\xff玩家", 33);
    {
        Settings settings(file);
        EXPECT_TRUE(settings.SetString(awkward, awkward) && settings.SetString("empty", "") &&
                    settings.SetInt("int", -7) && settings.SetFloat("float", 0.1F) &&
                    settings.SetBool("bool", true) && settings.SetInt("gone", 1) &&
                    settings.DeleteKey("gone"));
        // The store is still open here, so files it keeps beside the database are checked too.
        for (const auto& entry : fs::directory_iterator(folder.Path())) {
            EXPECT_EQ(entry.status().permissions(), fs::perms::owner_read | fs::perms::owner_write) << entry;
        }
    }
    const Settings settings(file);
    EXPECT_EQ(settings.GetString(awkward), awkward);
    EXPECT_EQ(settings.GetString("empty", "fallback"), "");
    EXPECT_EQ(settings.GetInt("int"), -7);
    EXPECT_EQ(settings.GetFloat("float"), 0.1F);
    EXPECT_TRUE(settings.GetBool("bool"));
    EXPECT_FALSE(settings.HasKey("gone"));
    // The key exists but holds a string, so the number asked for falls back to 5.
    EXPECT_EQ(settings.GetInt(awkward, 5), 5);
    EXPECT_FALSE(settings.SetAsideFile());
}

TEST_F(SettingsTest, AGroupThatThrowsStoresNothing) {
    Settings settings(file);
    EXPECT_THROW(settings.Together([&] {
        // The inner group ends without an error, yet its value must go when the outer one throws:
        // it belongs to the outer group and is not stored on its own.
        settings.Together([&] { settings.SetInt("half", 1); });
        EXPECT_EQ(settings.GetInt("half"), 1);
        throw std::runtime_error("stop");
    }),
                 std::runtime_error);
    EXPECT_TRUE(settings.SetInt("later", 1));
    EXPECT_FALSE(settings.HasKey("half"));
    EXPECT_FALSE(Settings(file).HasKey("half"));
}

TEST_F(SettingsTest, AFailedWriteIsReportedAndGoesAlongWithTheNext) {
    Settings settings(file);
    settings.SetInt("same", 1);
    int failures = 0;
    settings.OnWriteFailure([&](const std::string& reason) { failures += reason.empty() ? 0 : 1; });
    std::array<bool, 3> written{};
    {
        const FullDisk full;
        // Setting "same" to the value it already has needs no write and succeeds. The second
        // "coins" also repeats a value, but that value has not been stored, so it is tried again
        // and fails again.
        written = {settings.SetInt("same", 1), settings.SetInt("coins", 5), settings.SetInt("coins", 5)};
    }
    EXPECT_EQ(written, (std::array{true, false, false}));
    EXPECT_EQ(failures, 2);
    EXPECT_EQ(settings.GetInt("coins"), 5);

    // This write takes the waiting "coins" along, which a second store then reads from the file.
    EXPECT_TRUE(settings.SetInt("other", 1));
    EXPECT_EQ(Settings(file).GetInt("coins"), 5);
}

TEST_F(SettingsTest, AnUnusablePlaceIsAStartUpError) {
    fs::create_directory(file);
    // A directory can't be a damaged settings file, so it must be left where it is and not set
    // aside.
    EXPECT_THROW(Settings{file}, StartUpError);
    EXPECT_TRUE(fs::is_directory(file));
    EXPECT_THROW(Settings{"/dev/null/settings.db"}, StartUpError);
}

TEST_F(SettingsTest, ADamagedFileIsSetAsideUntouched) {
    // The store is a temporary that closes at the end of this statement, before the file is read.
    // The long value makes the file large enough for the third damage, which overwrites bytes 4096
    // to 8191.
    Settings(file).SetString("save", std::string(20'000, 's'));
    const std::string sound = *ReadFile(file);
    const std::array damages{std::string("This is no database, only a text that is long enough."),
                             sound.substr(0, sound.size() / 2),
                             std::string(sound).replace(4096, 4096, 4096, '\x5a')};

    std::vector<fs::path> kept;
    for (const std::string& damaged : damages) {
        ASSERT_TRUE(WriteFile(file, damaged));
        Settings settings(file);
        ASSERT_TRUE(settings.SetAsideFile());
        kept.push_back(*settings.SetAsideFile());
        EXPECT_FALSE(settings.HasKey("save"));
        EXPECT_TRUE(settings.SetInt("fresh", 1));
    }
    // Compared only after the last round, so a file set aside later must not have replaced an
    // earlier one.
    for (std::size_t i = 0; i < kept.size(); ++i) EXPECT_EQ(ReadFile(kept[i]), damages.at(i));
}

// A journal copied in from another store lays that store's values over the file's, which stay in the
// file until a checkpoint: they come back, all but those asked to stay.
TEST_F(SettingsTest, TheFileWithoutItsJournalComesBackButForTheKeysKept) {
    const fs::path other = folder.Path() / "other.db";
    {
        Settings own(file);
        own.SetString("language", "own");
        own.SetString("record", "own record");
        own.SetString("own only", "1");
    }
    {
        // Closing the first store leaves its value in the file and no journal, so there is nothing
        // to take back.
        Settings(file).SetString("closed", "1");
        EXPECT_FALSE(Settings(file).TakeBackFileWithoutJournal([](std::string_view) { return false; }))
            << "a file without a journal";
    }
    {
        Settings written(other);
        written.SetString("language", "other");
        written.SetString("record", "other record");
        written.SetString("other only", "1");
        // The index beside the file describes its former journal and must not be used with the one
        // copied in. The copy is made while the other store is open and its journal still holds
        // the writes.
        fs::remove(file.string() + "-shm");
        fs::copy_file(other.string() + "-wal", file.string() + "-wal", fs::copy_options::overwrite_existing);
    }
    {
        Settings settings(file);
        ASSERT_EQ(settings.GetString("language"), "other") << "the journal was not read";
        // The function picks the keys that keep the journal's value: "record" stays "other
        // record", while "language" goes back to "own" and "other only" disappears.
        EXPECT_TRUE(
            settings.TakeBackFileWithoutJournal([](std::string_view key) { return key == "record"; }));
        settings.SetString("later", "1");
    }
    const Settings settings(file);
    EXPECT_EQ(settings.GetString("language"), "own");
    EXPECT_EQ(settings.GetString("own only"), "1");
    EXPECT_EQ(settings.GetString("closed"), "1");
    EXPECT_EQ(settings.GetString("record"), "other record");
    EXPECT_FALSE(settings.HasKey("other only"));
    EXPECT_EQ(settings.GetString("later"), "1");
}

TEST_F(SettingsTest, WaitsForAnotherProgramThatHoldsTheFile) {
    Settings(file).SetInt("coins", 5);
    const testing::OutsideReader reader(file, std::chrono::seconds(1));
    Settings settings(file);
    // A file that is merely in use must not be taken for a damaged one.
    EXPECT_FALSE(settings.SetAsideFile());
    EXPECT_EQ(settings.GetInt("coins"), 5);
    EXPECT_TRUE(settings.SetInt("coins", 6));
}

// Makes the text follow from the number, so a save can be checked without keeping it. Number 8
// gives 35,000 times 'i', as 8 % 7 is 1 and 'i' is eight letters after 'a'. Neighbouring numbers
// differ in both length and letter, so a mixture of two saves would show.
std::string SaveNumber(int number) {
    return std::string(static_cast<std::size_t>(30'000 + number % 7 * 5'000),
                       static_cast<char>('a' + number % 26));
}

/// Writes ever newer saves, and sends each one's number once it is said to be on the disk.
[[noreturn]] void WriteForEver(const fs::path& file, int pipe) {
    Settings settings(file);
    for (int number = settings.GetInt("number") + 1;; ++number) {
        // Text and number go in one group, so that a kill between them can't leave a number with
        // another save's text.
        const bool stored = settings.Together([&] {
            settings.SetString("save", SaveNumber(number));
            settings.SetInt("number", number);
        });
        // The number is sent only after the group is stored. _exit leaves the child without
        // running the destructors and exit handlers it inherited from the test process.
        if (!stored || write(pipe, &number, sizeof number) < 0) _exit(1);
    }
}

/// Kills a writer `delay` after its first save, and returns the last number it confirmed.
int KillAWriter(const fs::path& file, std::chrono::microseconds delay) {
    std::array<int, 2> ends{};
    const pid_t writer = pipe(ends.data()) == 0 ? fork() : -1;
    if (writer < 0) throw std::runtime_error("No process to kill");
    if (writer == 0) WriteForEver(file, ends[1]);
    // The parent must give up its own writing end, or reading would never come to an end after the
    // child's death.
    close(ends[1]);

    int confirmed = 0;
    // Each read overwrites the last number, and the end of the pipe leaves it alone. Emptying the
    // pipe after the kill therefore yields the last confirmed save.
    const auto next = [&] { return read(ends[0], &confirmed, sizeof confirmed) > 0; };
    EXPECT_TRUE(next());
    std::this_thread::sleep_for(delay);
    kill(writer, SIGKILL);
    int status = 0;
    waitpid(writer, &status, 0);
    // Tells a writer that was killed from one that left by itself after a failed write.
    EXPECT_TRUE(WIFSIGNALED(status));
    while (next()) continue;
    close(ends[0]);
    return confirmed;
}

// POMQUILL_KILL_ROUNDS asks for a longer run.
TEST_F(SettingsTest, SurvivesBeingKilledInTheMiddleOfAWrite) {
    const char* rounds = std::getenv("POMQUILL_KILL_ROUNDS");
    // The fixed seed gives the same delays on each run. The rounds share one file, so each writer
    // continues from the number the last one stored.
    Random random(1);
    for (int left = rounds ? std::stoi(rounds) : 10; left > 0; --left) {
        const int confirmed = KillAWriter(file, std::chrono::microseconds(random.Range(0, 20'000)));
        const Settings settings(file);
        ASSERT_FALSE(settings.SetAsideFile());
        // The stored number may be ahead, when the kill falls between storing a save and
        // confirming it, but never behind.
        ASSERT_GE(settings.GetInt("number"), confirmed);
        ASSERT_TRUE(settings.GetString("save") == SaveNumber(settings.GetInt("number")));
    }
}

}  // namespace
}  // namespace engine
