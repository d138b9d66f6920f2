/*
 * Starts the server program as a child process and asks it over HTTP, to check its configuration,
 * its bounds and what outlives a kill. A test writes server.conf into a temporary folder first,
 * since the child runs in that folder. Program then takes the port from the child's first line of
 * output and sends its calls there. The last test lets three threads upload through one Program
 * while it is killed, then starts another in the same folder to compare the stored numbers with
 * the acknowledged ones.
 */
#include <csignal>
#include <fstream>
#include <future>
#include <random>
#include <thread>

#include <httplib.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>

#include "backend_fixture.h"
#include "strangers/crowd.h"

namespace server {
namespace {

using strangers::Crowd;

/// A running pomquill-server with the configuration file of `folder` and an empty environment.
class Program {
public:
    explicit Program(const TemporaryFolder& folder) {
        int output[2];
        // Both ends close by themselves when the child's program starts; the copy that dup2 puts
        // on standard output lacks that flag and stays open.
        EXPECT_EQ(pipe2(output, O_CLOEXEC), 0);
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_adddup2(&files, output[1], STDOUT_FILENO);
        posix_spawn_file_actions_addchdir_np(&files, folder.path.c_str());
        const char* arguments[] = {POMQUILL_SERVER_PROGRAM, "--listen=127.0.0.1:0", "--db=backend.db",
                                   "--config=server.conf", nullptr};
        char* environment[] = {nullptr};
        EXPECT_EQ(
            posix_spawn(&process_, arguments[0], &files, nullptr, const_cast<char**>(arguments), environment),
            0);
        posix_spawn_file_actions_destroy(&files);
        // If this process kept the writing end, a child that exited without a word would leave the
        // loop below reading for ever.
        close(output[1]);

        std::string line;
        // Ends at the newline or, when the child exits first, at the end of its output, and then
        // the port stays 0.
        for (char c; read(output[0], &c, 1) == 1 && c != '\n';) line += c;
        close(output[0]);
        std::sscanf(line.c_str(), "Listening on http://127.0.0.1:%d/", &port_);
    }

    ~Program() { Stop(SIGKILL); }

    int Port() const { return port_; }

    /// The exit code, or -1 when the signal ended it.
    int Stop(int signal) {
        // A pid of 0 means already stopped; passed on to kill, it would signal the whole process
        // group of the test.
        if (process_ <= 0) return -1;
        kill(process_, signal);
        int status = 0;
        // Set to 0 as it is reaped, so that the destructor does not signal a pid that the system
        // may have given to another process.
        waitpid(std::exchange(process_, 0), &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    /// The payload of the answer, or null when none came.
    json Call(const std::string& token, const std::string& action, const json& fields = {}) const {
        httplib::Client client("127.0.0.1", port_);
        client.set_read_timeout(60s);
        const auto response =
            client.Post("/pomquill_tw/v7/", RequestBody(token, action, fields), protocol::kFormContentType);
        // A missing answer is parsed as an empty text and discarded like a broken one; the null
        // that results is how UploadUntilKilled notices that the server has died.
        const json answer = json::parse(response ? response->body : "", nullptr, /*allow_exceptions=*/false);
        if (answer.is_discarded()) return {};
        EXPECT_EQ(answer["result"], true) << action << ": " << answer;
        return answer["payload"];
    }

private:
    pid_t process_ = 0;
    int port_ = 0;
};

void Configure(const TemporaryFolder& folder, const std::string& more = "") {
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before a Program can read it.
    std::ofstream(folder.path / "server.conf") << "hashKey = \"" << kHashKey << "\"\n" << more;
}

/// Uploads ever higher numbers, in the record and as the coins, until the server dies.
/// Returns the last one that was acknowledged.
int UploadUntilKilled(const Program& program, const std::string& token, int number) {
    for (;; ++number) {
        // Starting from 5, the upload says 6, and 5 is returned when no answer comes.
        const json record{{"number", number + 1}, {"padding", std::string(20'000, 'a' + number % 26)}};
        if (program.Call(token, "user_update", {{"data", record.dump()}, {"coin", number + 1}}).is_null())
            return number;
    }
}

/// The number that an account holds, which its record and its coins must agree on.
int StoredNumber(const Program& program, const std::string& platformId) {
    const json account = program.Call("", "user_load", {{"value", platformId}});
    const json record = json::parse(account.at("data").get<std::string>());
    EXPECT_EQ(program.Call(account["token"], "game_rank")["data"]["coin"]["value"], record["number"]);
    return record["number"];
}

std::string IntegrityOf(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    std::string verdict;
    const auto append = [](void* text, int, char** row, char**) {
        *static_cast<std::string*>(text) += row[0];
        return 0;
    };
    // The check gives the single row "ok" for a sound file and otherwise a row for each problem,
    // which the callback joins into one text.
    sqlite3_exec(db, "PRAGMA integrity_check", append, &verdict, nullptr);
    sqlite3_close(db);
    return verdict;
}

TEST(Program, NeedsAKeyReadsItsConfigurationAndStopsCleanly) {
    const TemporaryFolder folder;
    std::ofstream(folder.path / "server.conf") << "latest-version = 8\n";
    // Without a key the server ends by itself. A death by the signal would give -1, so the 1 is
    // the process's own exit code.
    EXPECT_EQ(Program(folder).Stop(SIGTERM), 1);

    Configure(
        folder,
        "bundle = [\"a\", \"http://example.test/a\", 1]\nbundle = [\"b\", \"http://example.test/b\", 2]\n");
    Program program(folder);
    EXPECT_EQ(program.Call("", "game_content")["data"][1],
              (json{{"key", "b"}, {"url", "http://example.test/b"}, {"version", 2}}));
    EXPECT_EQ(program.Stop(SIGTERM), 0);
}

TEST(Program, TakesItsBounds) {
    const TemporaryFolder folder;
    Configure(folder, "connections-per-address = 1\nconnections = 100\nregistrations-per-minute = 1\n");
    Program program(folder);
    Crowd idle(program.Port(), 1);
    // Gives the server time to take in the idle connection, which then fills the one place that
    // its address has.
    std::this_thread::sleep_for(100ms);
    // One kept connection, since a new one for each call could find the one before still being answered, and
    // be refused with 503 as the address's second.
    httplib::Client client("127.0.0.1", program.Port());
    client.set_keep_alive(true);
    const auto status = [&client](const char* action) {
        const auto response =
            client.Post("/pomquill_tw/v7/", RequestBody("", action), protocol::kFormContentType);
        return response ? response->status : 0;
    };
    EXPECT_EQ(status("system_ping"), 200);
    // The ping was answered although the place was taken: the idle connection had to go for it.
    EXPECT_EQ(idle.Closed(1s, 1), 1);
    EXPECT_EQ(status("user_register"), 200);
    EXPECT_EQ(status("user_register"), 429) << "a second registration in a minute";
}

// POMQUILL_SERVER_KILLS sets how often the server is killed.
TEST(Program, KeepsEveryAcknowledgedWriteWhenKilled) {
    // Writing to a socket whose server was just killed raises SIGPIPE, which by default would end
    // the test itself; ignored, the write merely fails.
    std::signal(SIGPIPE, SIG_IGN);
    const char* setting = std::getenv("POMQUILL_SERVER_KILLS");
    const int kills = setting ? std::stoi(setting) : 4;
    const TemporaryFolder folder;
    // The writers upload as fast as they can, which no player does.
    Configure(folder, "requests-per-second = 0\n");
    std::optional<Program> program(folder);

    struct Writer {
        std::string platformId;
        std::string token;
        int number = 0;
        std::future<int> acknowledged;
    } writers[] = {{"one"}, {"two"}, {"three"}};
    for (Writer& writer : writers) {
        writer.token = program->Call("", "user_register")["token"];
        program->Call(writer.token, "user_bind", {{"value", writer.platformId}});
        // Gives the account a record to parse even when the kill comes before the first upload of
        // the round below.
        program->Call(writer.token, "user_update", {{"data", R"({"number":0})"}});
    }

    std::mt19937 random(1);
    for (int kill = 0; kill < kills; ++kill) {
        // std::async copies its arguments, and the destructor of a copied Program would kill the
        // server; hence the std::cref.
        for (Writer& writer : writers)
            writer.acknowledged = std::async(std::launch::async, UploadUntilKilled, std::cref(*program),
                                             writer.token, writer.number);
        std::this_thread::sleep_for(random() % 200'000 * 1us);
        program->Stop(SIGKILL);
        // Waits until each writer has noticed the kill. This must come before the emplace below,
        // since the writers still use the old Program by reference.
        for (Writer& writer : writers) writer.number = writer.acknowledged.get();

        program.emplace(folder);
        for (Writer& writer : writers) {
            // The one upload that was under way may have been stored without an answer.
            const int stored = StoredNumber(*program, writer.platformId);
            ASSERT_TRUE(stored == writer.number || stored == writer.number + 1)
                << "kill " << kill << ": " << writer.number << " acknowledged, " << stored << " stored";
            // With 41 acknowledged and 42 stored, the next round goes on with 43.
            writer.number = stored;
        }
    }
    RecordProperty("uploads", writers[0].number + writers[1].number + writers[2].number);
    EXPECT_EQ(IntegrityOf(folder.path / "backend.db"), "ok");
}

}  // namespace
}  // namespace server
