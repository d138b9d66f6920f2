#include <atomic>
#include <condition_variable>
#include <csignal>
#include <map>
#include <mutex>
#include <vector>

#include <fmt/core.h>
#include <sys/resource.h>

#include "backend_fixture.h"
#include "server/storage/database.h"

namespace server {
namespace {

using Kind = Backend::Answer::Kind;

/// A clock that holds up whoever reads it while it is shut: the writer reads it as it begins a request,
/// so that the requests given meanwhile wait, all of them, for their turns.
class Gate {
public:
    std::chrono::system_clock::time_point Pass() {
        std::unique_lock lock(mutex_);
        ++held_;
        changed_.notify_all();
        changed_.wait(lock, [this] { return !shut_; });
        --held_;
        return std::chrono::sys_days(2025y / 6 / 10) + 12h;
    }
    /// Once a thread is held in it.
    void ShutOnNext() {
        const std::scoped_lock lock(mutex_);
        shut_ = true;
    }
    void WaitUntilHolding() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return held_ > 0; });
    }
    void Open() {
        const std::scoped_lock lock(mutex_);
        shut_ = false;
        changed_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool shut_ = false;
    int held_ = 0;
};

/// What the backend answered, in the order in which it answered.
class Answers {
public:
    Backend::Answered For(std::string who) {
        return [this, who = std::move(who)](Backend::Answer answer) {
            const std::scoped_lock lock(mutex_);
            got_.emplace_back(who, std::move(answer));
            changed_.notify_all();
        };
    }
    std::vector<std::pair<std::string, Backend::Answer>> Await(std::size_t count) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return got_.size() >= count; });
        return got_;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::pair<std::string, Backend::Answer>> got_;
};

/// Commits in the write-ahead log of a file that has not been checkpointed: the frames of the log's
/// present run that end a transaction.
int CommitsIn(const std::filesystem::path& log) {
    const std::string bytes = ReadFile(log);
    const auto word = [&](std::size_t at) {
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < 4; ++i)
            value = value << 8U | static_cast<unsigned char>(bytes.at(at + i));
        return value;
    };
    constexpr std::size_t kLogHead = 32;
    constexpr std::size_t kFrameHead = 24;
    if (bytes.size() < kLogHead) return 0;
    const std::size_t frame = kFrameHead + word(8);
    int commits = 0;
    for (std::size_t at = kLogHead; at + frame <= bytes.size(); at += frame) {
        if (word(at + 8) != word(16) || word(at + 12) != word(20)) break;
        if (word(at + 4) != 0) ++commits;
    }
    return commits;
}

/// A backend on a file, with a writer alone, whose clock a gate holds.
class WriterTest : public testing::Test {
protected:
    WriterTest() {
        options_.clock = [this] { return gate_.Pass(); };
        options_.reportTrouble = [this](const std::string& trouble) {
            if (!troubleExpected) ADD_FAILURE() << trouble;
        };
        backend.emplace(options_);
    }

    Player Register() {
        const json answer = json::parse(backend->Handle(RequestBody("", "user_register")));
        return {answer.at("payload").at("token"), answer.at("payload").at("uid").dump()};
    }

    /// Holds the writer in a request of its own, so that what is given next waits.
    void HoldTheWriter() {
        gate_.ShutOnNext();
        backend->Submit(RequestBody("", "user_register"), 0, {"holder"}, answers.For("holder"));
        gate_.WaitUntilHolding();
    }

    void Give(const std::string& sender, const std::string& body, std::function<bool()> gone = {}) {
        backend->Submit(body, ++arrivals_, {sender, std::move(gone)}, answers.For(sender));
    }

    void LetTheWriterGo() { gate_.Open(); }

    std::string StoredRecord(const Player& player) {
        const std::unique_ptr<Database> reader = Database::Reader(file);
        return reader->Row("SELECT data FROM records WHERE uid = ?", {std::stoll(player.id)})
            .value("data", "");
    }

    const TemporaryFolder folder;
    const std::filesystem::path file = folder.path / "backend.db";
    std::atomic<bool> troubleExpected = false;

private:
    Gate gate_;
    Options options_{.database = file, .hashKey = kHashKey, .readingThreads = 0};
    std::uint64_t arrivals_ = 0;

protected:
    Answers answers;
    /// Last, so that it ends before what its threads use.
    std::optional<Backend> backend;
};

std::string Upload(const Player& player, int number, const json& more = {}) {
    json fields{{"data", json{{"number", number}}.dump()}, {"coin", number}};
    if (!more.is_null()) fields.update(more);
    return RequestBody(player.token, "user_update", fields);
}

// A sender who keeps many writes waiting holds up only himself.
TEST_F(WriterTest, TakesTurnsBetweenSenders) {
    const Player ann = Register();
    HoldTheWriter();
    for (int i = 0; i < 10; ++i) Give("stranger", RequestBody("", "user_register"));
    Give("ann", Upload(ann, 1));
    Give("stranger", RequestBody("", "user_register"));
    LetTheWriterGo();

    const auto got = answers.Await(13);
    std::vector<std::string> order;
    for (const auto& [who, answer] : got) order.push_back(who);
    const std::vector<std::string> expected{"holder", "stranger", "ann"};
    EXPECT_EQ(std::vector(order.begin(), order.begin() + 3), expected);
    for (const auto& [who, answer] : got) EXPECT_EQ(Outcome(answer.text), "ok") << who;
}

// The writes that wait are committed together, with one sync, and each is answered only once another
// connection can read it.
TEST_F(WriterTest, CommitsTheWritesThatWaitTogetherAndAnswersThemOnceCommitted) {
    std::vector<Player> players(20);
    for (Player& player : players) player = Register();
    HoldTheWriter();
    const int commitsBefore = CommitsIn(file.string() + "-wal");
    std::map<std::string, Player> bySender;
    for (std::size_t i = 0; i < players.size(); ++i) {
        const std::string sender = fmt::format("player {}", i);
        bySender[sender] = players[i];
        backend->Submit(
            Upload(players[i], 100 + static_cast<int>(i)), 0, {sender},
            [&, sender, i](Backend::Answer answer) {
                EXPECT_EQ(Outcome(answer.text), "ok") << sender;
                EXPECT_EQ(StoredRecord(bySender[sender]), json({{"number", 100 + i}}).dump()) << sender;
                answers.For(sender)(std::move(answer));
            });
    }
    LetTheWriterGo();
    answers.Await(21);
    EXPECT_LE(CommitsIn(file.string() + "-wal") - commitsBefore, 2);
}

// Each write of a group is kept or undone on its own: here one that fails after it has stored a record
// and coins.
TEST_F(WriterTest, AWriteThatFailsInAGroupUndoesOnlyItself) {
    const Player ann = Register();
    const Player bob = Register();
    const Player cy = Register();
    for (const Player& player : {ann, bob, cy}) EXPECT_EQ(Outcome(backend->Handle(Upload(player, 1))), "ok");
    HoldTheWriter();
    Give("ann", Upload(ann, 2));
    Give("bob", Upload(bob, 2, {{"avatar_frame", std::string(100, 'f')}}));
    Give("cy", Upload(cy, 2));
    LetTheWriterGo();

    std::map<std::string, std::string> outcomes;
    for (const auto& [who, answer] : answers.Await(4)) outcomes[who] = Outcome(answer.text);
    EXPECT_EQ(outcomes, (std::map<std::string, std::string>{
                            {"holder", "ok"}, {"ann", "ok"}, {"bob", "common_2"}, {"cy", "ok"}}));
    EXPECT_EQ(StoredRecord(ann), R"({"number":2})");
    EXPECT_EQ(StoredRecord(bob), R"({"number":1})");
    EXPECT_EQ(StoredRecord(cy), R"({"number":2})");
    const json ranking = json::parse(backend->Handle(RequestBody(bob.token, "game_rank")));
    EXPECT_EQ(ranking["payload"]["data"]["coin"]["value"], 1);
}

// Two devices of one account, whose later upload takes its turn first, in the same group.
TEST_F(WriterTest, AnUploadOvertakenWithinItsGroupIsNotStored) {
    const Player ann = Register();
    HoldTheWriter();
    backend->Submit(Upload(ann, 2), 20, {"tablet"}, answers.For("tablet"));
    backend->Submit(Upload(ann, 1), 10, {"phone"}, answers.For("phone"));
    LetTheWriterGo();

    for (const auto& [who, answer] : answers.Await(3)) EXPECT_EQ(Outcome(answer.text), "ok") << who;
    EXPECT_EQ(StoredRecord(ann), R"({"number":2})");
}

/// While it lives, no file of the process may grow beyond the size that the named one has now, so that a
/// write that would grow it fails as on a full disk.
class FilesCannotGrow {
public:
    explicit FilesCannotGrow(const std::filesystem::path& file) {
        getrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit now{static_cast<rlim_t>(std::filesystem::file_size(file)), before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &now);
    }
    ~FilesCannotGrow() {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, SIG_DFL);
    }
    FilesCannotGrow(const FilesCannotGrow&) = delete;
    FilesCannotGrow& operator=(const FilesCannotGrow&) = delete;

private:
    rlimit before_{};
};

// The commit writes the group's changes to the log, which may not grow.
TEST_F(WriterTest, AGroupWhoseCommitFailsAnswersNoWriteAsASuccess) {
    const Player ann = Register();
    EXPECT_EQ(Outcome(backend->Handle(Upload(ann, 1))), "ok");
    HoldTheWriter();
    Give("ann", Upload(ann, 2));
    Give("stranger", RequestBody("", "user_register"));
    troubleExpected = true;
    {
        const FilesCannotGrow full(file.string() + "-wal");
        LetTheWriterGo();
        for (const auto& [who, answer] : answers.Await(3)) EXPECT_EQ(Outcome(answer.text), "common_5") << who;
    }
    troubleExpected = false;
    EXPECT_EQ(StoredRecord(ann), R"({"number":1})");
    EXPECT_EQ(Register().id, "2");
}

TEST_F(WriterTest, BeginsNoRequestWhoseClientHasGone) {
    const Player ann = Register();
    EXPECT_EQ(Outcome(backend->Handle(Upload(ann, 1))), "ok");
    HoldTheWriter();
    const auto gone = [] { return true; };
    Give("ann", Upload(ann, 2), gone);
    Give("stranger", RequestBody("", "user_register"), gone);
    LetTheWriterGo();

    for (const auto& [who, answer] : answers.Await(3))
        EXPECT_EQ(answer.kind, who == "holder" ? Kind::kText : Kind::kNotBegun) << who;
    EXPECT_EQ(StoredRecord(ann), R"({"number":1})");
    // The holder's account was the last one made.
    EXPECT_EQ(Register().id, "3");
}

}  // namespace
}  // namespace server
