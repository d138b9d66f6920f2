/*
 * Runs the pomquill-drive program as a child process against a server inside the test process, and
 * judges it by its exit code, its output and the rows it leaves in the server's database. Drive
 * prepares the arguments and environment, spawns the program with both output streams in one file,
 * waits for its end and reads the file back. The server object must stay alive during the run,
 * since it answers the child's requests.
 */
#include <fstream>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/storage/files.h"
#include "engine/storage/temporary_folder.h"
#include "server/server.h"

namespace app {
namespace {

using testing::HasSubstr;

constexpr const char* kKey = "a key for the drive's tests";

struct Outcome {
    // Stays -1 if the program cannot be spawned or dies of a signal, so neither passes for an exit
    // code that a test expects.
    int code = -1;
    std::string output;
};

/// This process's environment with `variable` as the only hash key, or none for null.
std::vector<char*> EnvironmentWith(char* variable) {
    // Holds pointers into environ and `variable`, not copies, so both must outlive the spawn.
    // Dropping an inherited key keeps the shell that runs the tests from deciding the case without
    // one.
    std::vector<char*> environment;
    for (char** entry = environ; *entry; ++entry)
        if (!std::string_view(*entry).starts_with("POMQUILL_HASH_KEY=")) environment.push_back(*entry);
    if (variable) environment.push_back(variable);
    environment.push_back(nullptr);
    return environment;
}

/// Runs pomquill-drive in `folder` with these arguments, and the hash key in its environment unless it is
/// empty.
Outcome Drive(const std::filesystem::path& folder, std::vector<std::string> arguments,
              const std::string& key) {
    const std::string output = folder / "drive-output.txt";
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // Truncating matters because a test may call Drive several times in one folder, and each run
    // must see its own output only.
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    // File actions run in the order added: standard error can follow standard output into the file
    // only once that has been opened.
    posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);

    // The program's path goes in before any pointer is taken, as inserting moves the strings.
    arguments.insert(arguments.begin(), POMQUILL_DRIVE_PROGRAM);
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    std::string variable = "POMQUILL_HASH_KEY=" + key;
    std::vector<char*> environment = EnvironmentWith(key.empty() ? nullptr : variable.data());

    pid_t process = 0;
    Outcome outcome;
    if (posix_spawn(&process, argv[0], &files, nullptr, argv.data(), environment.data()) == 0) {
        int status = 0;
        // Until the child has ended its output may be incomplete, and its exit code is unknown.
        waitpid(process, &status, 0);
        if (WIFEXITED(status)) outcome.code = WEXITSTATUS(status);
    }
    posix_spawn_file_actions_destroy(&files);
    outcome.output = engine::ReadFile(output).value_or("");
    return outcome;
}

// Expects a query that gives one number. If the database cannot be opened or the query fails, the
// callback does not run and the result is -1.
int CountOf(const std::filesystem::path& database, const char* query) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    int count = -1;
    const auto take = [](void* into, int, char** row, char**) {
        *static_cast<int*>(into) = std::stoi(row[0]);
        // Any other value would make sqlite3_exec abort the query.
        return 0;
    };
    sqlite3_exec(db, query, take, &count, nullptr);
    sqlite3_close(db);
    return count;
}

TEST(DriveProgram, PlaysAScriptOnASharedServerWithTheKeyOfTheEnvironment) {
    const engine::TemporaryFolder folder;
    const std::filesystem::path database = folder.Path() / "shared.db";
    const server::Server shared({.database = database, .hashKey = kKey});
    // The restart makes the game start twice, so one account and one record below show that the
    // second start came back to the first one's account.
    std::ofstream(folder.Path() / "script.txt") << "menu\nrestart\nmenu\n";
    const std::vector<std::string> play{"--backend", shared.Url(), "run", folder.Path() / "script.txt"};

    const Outcome played = Drive(folder.Path(), play, kKey);
    EXPECT_EQ(played.code, 0) << played.output;
    EXPECT_EQ(CountOf(database, "SELECT COUNT(*) FROM accounts"), 1);
    EXPECT_EQ(CountOf(database, "SELECT COUNT(*) FROM records"), 1);
}

TEST(DriveProgram, NamesWhatKeepsItFromASharedServer) {
    const engine::TemporaryFolder folder;
    const server::Server shared({.database = folder.Path() / "shared.db", .hashKey = kKey});
    std::ofstream(folder.Path() / "script.txt") << "menu\n";
    // Nothing listens on port 1 of this machine.
    const std::string nowhere = "http://127.0.0.1:1/";
    // Each case names the reason that must be told and a text that must not be: a missing key may
    // not be blamed on config.json, and a refusal or a dead address may not end as a mere timeout.
    const struct {
        std::string url, key, said, unsaid;
    } cases[] = {
        {shared.Url(), "", "set POMQUILL_HASH_KEY", "config.json"},
        {shared.Url(), "another key", "refused this drive's signature: POMQUILL_HASH_KEY must be", "waited"},
        {nowhere, kKey, "no server answers at " + nowhere, "waited"},
    };
    for (const auto& refused : cases) {
        const Outcome outcome = Drive(
            folder.Path(), {"--backend", refused.url, "run", folder.Path() / "script.txt"}, refused.key);
        EXPECT_EQ(outcome.code, 1) << refused.said;
        EXPECT_THAT(outcome.output, HasSubstr(refused.said));
        EXPECT_THAT(outcome.output, testing::Not(HasSubstr(refused.unsaid)));
    }
}

}  // namespace
}  // namespace app
