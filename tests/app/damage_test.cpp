#include <array>
#include <csignal>
#include <fstream>
#include <functional>
#include <map>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include "drive/player.h"
#include "drive/steps.h"
#include "engine/core/errors.h"
#include "engine/storage/files.h"
#include "engine/storage/settings.h"
#include "game/hub/progress.h"
#include "game/hub/wallet.h"
#include "server/server.h"
#include "server/storage/database.h"
#include "support/outside_reader.h"
#include "vintrel/vintrel.h"
#include "vintrel/vintrel_gamble.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using game::CurrentScene;
using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

/// What the player has played for, as a game record holds it.
struct Progress {
    int played = 0;
    double coins = 0;
    std::string name;

    static Progress Of(const json& game) {
        return {game.value("Achievement_Played", -1), game.value("Currency", -1.0),
                game.value("PlayerName", "")};
    }
    static Progress Of(const record::GameSave& game) {
        return {game.Achievement_Played, game.Currency, game.PlayerName};
    }
    bool operator==(const Progress&) const = default;
};

void PrintTo(const Progress& progress, std::ostream* out) {
    *out << progress.played << " games and " << progress.coins << " coins as " << progress.name;
}

/// Starts the game and goes to the menu, answering every box on the way. Returns what the boxes said.
std::vector<std::string> StartToMenu(drive::Player& player) {
    std::vector<std::string> told;
    player.WaitUntil("the menu", [&] {
        if (const game::Message* box = player.Hub().messages.Showing()) {
            told.push_back(box->text);
            player.Hub().messages.AnswerInterruption(game::Answer::No);
        }
        return player.Listens(CurrentScene::Menu);
    });
    return told;
}

/// The game in the settings store's record of the embedded server.
Progress StoredProgress(const fs::path& folder) {
    const engine::Settings settings(folder / "settings.db");
    return Progress::Of(json::parse(settings.GetString("Brisvane")).at("gameData"));
}

/// The game in the server's record of the account that a platform user is bound to.
Progress ServerProgress(const fs::path& folder, const char* file = "server.db") {
    sqlite3* database = nullptr;
    sqlite3_open_v2((folder / file).c_str(), &database, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* row = nullptr;
    sqlite3_prepare_v2(database,
                       "SELECT data FROM records JOIN accounts USING (uid) WHERE platform_digest IS NOT NULL",
                       -1, &row, nullptr);
    std::vector<Progress> found;
    while (sqlite3_step(row) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
        found.push_back(Progress::Of(json::parse(text).at("gameData")));
    }
    sqlite3_finalize(row);
    sqlite3_close(database);
    EXPECT_EQ(found.size(), 1U) << "bound accounts with a record";
    return found.empty() ? Progress{} : found.front();
}

/// How many accounts the server file holds, bound or not.
int Accounts(const fs::path& folder) {
    sqlite3* database = nullptr;
    sqlite3_open_v2((folder / "server.db").c_str(), &database, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* row = nullptr;
    sqlite3_prepare_v2(database, "SELECT count(*) FROM accounts", -1, &row, nullptr);
    const int count = sqlite3_step(row) == SQLITE_ROW ? sqlite3_column_int(row, 0) : -1;
    sqlite3_finalize(row);
    sqlite3_close(database);
    return count;
}

/// The game of a copy that the start kept aside in the data folder.
Progress KeptProgress(const fs::path& file) {
    return Progress::Of(json::parse(engine::ReadFile(file).value_or("{}")).value("gameData", json::object()));
}

/// The games of every record that the device kept aside, as `record-copy.json` and its followers.
std::vector<Progress> KeptRecords(const fs::path& folder) {
    std::vector<Progress> kept;
    for (const fs::directory_entry& file : fs::directory_iterator(folder)) {
        if (file.path().filename().string().starts_with("record-copy"))
            kept.push_back(KeptProgress(file.path()));
    }
    return kept;
}

void Overwrite(const fs::path& file, std::streamoff at, const std::string& bytes) {
    std::fstream stream(file, std::ios::binary | std::ios::in | std::ios::out);
    stream.seekp(at);
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void Empty(const fs::path& database) {
    fs::resize_file(database, 0);
    for (const char* journal : {"-wal", "-shm"}) fs::remove(database.string() + journal);
}

void MakeGameDataUnreadable(const fs::path& folder, const std::string& key = "Brisvane") {
    engine::Settings settings(folder / "settings.db");
    json record = json::parse(settings.GetString(key));
    record["gameData"] = "no game at all";
    ASSERT_TRUE(settings.SetString(key, record.dump()));
}

struct Damage {
    const char* name;
    std::function<void(const fs::path& folder)> make;
    /// A part of the text of the box that tells of it; empty when nothing is lost or set aside.
    const char* told;
    /// The file that the start sets aside as it found it, journal and all, under its name and ".damaged".
    const char* setAside = nullptr;
    /// The damage that lasts into the start, rather than being done before it.
    std::function<std::optional<engine::testing::OutsideReader>(const fs::path&)> during =
        [](const fs::path&) { return std::nullopt; };
    /// A record that the start must have kept aside.
    std::optional<Progress> keptAside = std::nullopt;
};

TEST(Game, EachCopyOfTheGameBringsTheOtherBack) {
    const engine::TemporaryFolder temporary;
    const fs::path folder = temporary.Path();
    drive::PlayerSetup setup{.dataFolder = folder};
    setup.configuration.host.playerName = "Ann Lee";
    Progress before;
    const fs::path backup = folder / "backup";
    {
        drive::Player player(setup);
        player.WaitFor(CurrentScene::Menu);
        for (int game = 0; game < 2; ++game) ReportProgress(player.Hub(), game::Achievement::Played, 1);
        player.Hub().SaveGame();
    }
    // A backup as the player makes one, with the game closed.
    fs::create_directory(backup);
    for (const char* file : {"settings.db", "installation.json"}) fs::copy_file(folder / file, backup / file);
    // The store as a kill leaves it, with the newest saves in its journal.
    const fs::path killed = folder / "killed";
    fs::create_directory(killed);
    {
        drive::Player player(setup);
        player.WaitFor(CurrentScene::Menu);
        ReportProgress(player.Hub(), game::Achievement::Played, 1);
        CoinUpdate(player.Hub(), 1234, game::Save::Yes);
        before = Progress::Of(player.Save());
        for (const char* file : {"settings.db", "settings.db-wal"})
            fs::copy_file(folder / file, killed / file);
    }
    ASSERT_EQ(before.played, 3);
    ASSERT_EQ(ServerProgress(folder), before);

    // The journal of another installation's store, taken while that game ran.
    const engine::TemporaryFolder elsewhere;
    const fs::path otherJournal = folder / "other-wal";
    Progress otherGame;
    {
        drive::PlayerSetup other{.dataFolder = elsewhere.Path()};
        other.configuration.host.playerName = "Bo Chen";
        drive::Player player(other);
        player.WaitFor(CurrentScene::Menu);
        for (int game = 0; game < 5; ++game) ReportProgress(player.Hub(), game::Achievement::Played, 1);
        CoinUpdate(player.Hub(), 99, game::Save::Yes);
        otherGame = Progress::Of(player.Save());
        fs::copy_file(elsewhere.Path() / "settings.db-wal", otherJournal);
    }

    // The ids that an id file brings back must have been written again after it was lost.
    const auto damageIdFile = [](const fs::path& at) {
        std::ofstream(at / "installation.json") << "{\"host.";
    };
    const Damage damages[] = {
        {"an older backup put back",
         [&](const fs::path& at) {
             for (const char* journal : {"settings.db-wal", "settings.db-shm"}) fs::remove(at / journal);
             for (const char* file : {"settings.db", "installation.json"})
                 fs::copy_file(backup / file, at / file, fs::copy_options::overwrite_existing);
         },
         "older than\nthe server's copy"},
        {"a journal that lost its newest saves",
         [&](const fs::path& at) {
             fs::remove(at / "settings.db-shm");
             for (const char* file : {"settings.db", "settings.db-wal"})
                 fs::copy_file(killed / file, at / file, fs::copy_options::overwrite_existing);
             fs::resize_file(at / "settings.db-wal", fs::file_size(at / "settings.db-wal") / 2);
         },
         "older than\nthe server's copy"},
        {"another store's journal beside the store",
         [&](const fs::path& at) {
             fs::remove(at / "settings.db-shm");
             fs::copy_file(otherJournal, at / "settings.db-wal", fs::copy_options::overwrite_existing);
         },
         "another installation", nullptr, [](const fs::path&) { return std::nullopt; }, otherGame},
        {"id file damaged", damageIdFile, ""},
        {"id file deleted", [](const fs::path& at) { fs::remove(at / "installation.json"); }, ""},
        {"game data unreadable", [](const fs::path& at) { MakeGameDataUnreadable(at); },
         "it was brought back from the server"},
        {"store emptied", [](const fs::path& at) { Empty(at / "settings.db"); },
         "it was brought back from the server"},
        {"store header zeroed",
         [](const fs::path& at) { Overwrite(at / "settings.db", 0, std::string(100, '\0')); },
         "it was brought back from the server", "settings.db"},
        {"store and id file lost",
         [&](const fs::path& at) {
             Empty(at / "settings.db");
             damageIdFile(at);
         },
         "it was brought back from the server"},
        {"store lost beside another installation's id file",
         [](const fs::path& at) {
             Empty(at / "settings.db");
             std::ofstream(at / "installation.json")
                 << R"({"host.deviceId": "another device", "host.playerId": "another player"})";
         },
         "it was brought back from the server"},
        {"server file damaged",
         [](const fs::path& at) {
             Overwrite(at / "server.db", 4096, std::string(8192, 'Z'));
             std::ofstream(at / "server.db-wal") << "a journal of no use";
         },
         "server file was damaged", "server.db"},
        {"server file emptied", [](const fs::path& at) { Empty(at / "server.db"); }, ""},
        {"store held by another reader", [](const fs::path&) {}, "", nullptr,
         [](const fs::path& at) {
             return std::optional<engine::testing::OutsideReader>(std::in_place, at / "settings.db",
                                                                  std::chrono::seconds(1));
         }},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        damage.make(folder);
        std::map<std::string, std::optional<std::string>> found;
        for (const char* journal : {"", "-wal"}) {
            if (damage.setAside)
                found[journal] = engine::ReadFile(folder / (damage.setAside + std::string(journal)));
        }
        {
            const auto reader = damage.during(folder);
            drive::Player player(setup);
            const std::vector<std::string> told = StartToMenu(player);
            if (*damage.told) {
                EXPECT_THAT(told, ElementsAre(HasSubstr(damage.told)));
            } else {
                EXPECT_THAT(told, IsEmpty());
            }
        }
        for (const auto& [journal, bytes] : found)
            EXPECT_EQ(engine::ReadFile(folder / (damage.setAside + (".damaged" + journal))), bytes)
                << journal;
        if (damage.keptAside) {
            EXPECT_THAT(KeptRecords(folder), testing::Contains(*damage.keptAside));
        }
        {
            drive::Player player(setup);
            EXPECT_THAT(StartToMenu(player), IsEmpty());
            EXPECT_EQ(Progress::Of(player.Save()), before);
        }
        EXPECT_EQ(StoredProgress(folder), before);
        EXPECT_EQ(ServerProgress(folder), before);
    }
}

/// Puts another server file in place of the embedded server's, as a player who restores one by hand does.
void PutServerFile(const fs::path& folder, const fs::path& file) {
    for (const char* journal : {"", "-wal", "-shm"}) fs::remove(folder.string() + "/server.db" + journal);
    fs::copy_file(file, folder / "server.db");
}

// The embedded server serves this installation alone, so an account that it does not know was lost
// there, and the device's record is the one to keep.
TEST(Game, AServerFileThatLostTheAccountIsFilledAgainFromTheDevice) {
    const struct {
        const char* name;
        /// Gives the server file that takes the place of the one that knows the account.
        std::function<fs::path(const drive::PlayerSetup&)> make;
    } cases[] = {
        {"a file with no accounts",
         [](const drive::PlayerSetup& setup) {
             const fs::path file = setup.dataFolder / "empty.db";
             server::Database{file};
             return file;
         }},
        {"a set-aside file moved back",
         [](const drive::PlayerSetup& setup) {
             const fs::path file = setup.dataFolder / "before.db";
             fs::copy_file(setup.dataFolder / "server.db", file);
             Overwrite(setup.dataFolder / "server.db", 4096, std::string(8192, 'Z'));
             drive::Player player(setup);
             StartToMenu(player);
             return file;
         }},
    };
    for (const auto& damage : cases) {
        SCOPED_TRACE(damage.name);
        const engine::TemporaryFolder temporary;
        drive::PlayerSetup setup{.dataFolder = temporary.Path()};
        setup.configuration.host.playerName = "Ann Lee";
        {
            drive::Player player(setup);
            StartToMenu(player);
        }
        const fs::path file = damage.make(setup);
        Progress before;
        {
            drive::Player player(setup);
            StartToMenu(player);
            for (int game = 0; game < 3; ++game) ReportProgress(player.Hub(), game::Achievement::Played, 1);
            CoinUpdate(player.Hub(), 1234, game::Save::Yes);
            before = Progress::Of(player.Save());
        }
        PutServerFile(setup.dataFolder, file);
        for (int start = 0; start < 2; ++start) {
            drive::Player player(setup);
            EXPECT_THAT(StartToMenu(player), IsEmpty());
            EXPECT_EQ(Progress::Of(player.Save()), before);
        }
        EXPECT_EQ(ServerProgress(setup.dataFolder), before);
    }
}

// Should the embedded server refuse the token during a run, the game cannot go on with it, but the record
// is all that is left of the game.
TEST(Game, AnAccountThatTheEmbeddedServerLosesDuringARunCostsNoGame) {
    const engine::TemporaryFolder temporary;
    drive::PlayerSetup setup{.dataFolder = temporary.Path()};
    setup.configuration.host.playerName = "Ann Lee";
    Progress before;
    {
        drive::Player player(setup);
        StartToMenu(player);
        for (int game = 0; game < 3; ++game) ReportProgress(player.Hub(), game::Achievement::Played, 1);
        player.Hub().SaveGame();
        before = Progress::Of(player.Save());
        sqlite3* database = nullptr;
        sqlite3_open((setup.dataFolder / "server.db").c_str(), &database);
        sqlite3_busy_timeout(database, 5000);
        EXPECT_EQ(sqlite3_exec(database, "DELETE FROM tokens", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(database);
        player.Hub().Gamble().QueryGambleTreasure(player.Hub().AnswerTo("Treasure"));
        player.WaitUntil("the game's end", [&] {
            if (player.Hub().messages.Showing()) player.Hub().messages.AnswerInterruption(game::Answer::No);
            return player.Engine().QuitRequested();
        });
    }
    EXPECT_EQ(StoredProgress(setup.dataFolder), before);
    drive::Player player(setup);
    EXPECT_THAT(StartToMenu(player), IsEmpty());
    EXPECT_EQ(Progress::Of(player.Save()), before);
    EXPECT_EQ(ServerProgress(setup.dataFolder), before);
}

// A server that answers that it holds no game has nothing to weigh against the new one.
TEST(Game, ANewGameInPlaceOfAnUnreadableOneIsUploadedWhenTheServerHoldsNone) {
    constexpr const char* kHashKey = "a key for tests";
    const struct {
        const char* name;
        bool shared;
    } cases[] = {{"the embedded server emptied", false}, {"a shared server without the record", true}};
    for (const auto& backend : cases) {
        SCOPED_TRACE(backend.name);
        const engine::TemporaryFolder folder;
        const fs::path serverFile = folder.Path() / (backend.shared ? "shared.db" : "game/server.db");
        std::optional<server::Server> shared;
        drive::PlayerSetup setup{.dataFolder = folder.Path() / "game"};
        setup.configuration.host.playerName = "Ann Lee";
        std::string key = "Brisvane";
        if (backend.shared) {
            shared.emplace(server::Options{.database = serverFile, .hashKey = kHashKey});
            setup.configuration.backendUrl = shared->Url();
            setup.configuration.game.projectHashKey = kHashKey;
            key += "@" + shared->Url().substr(0, shared->Url().size() - 1);
        }
        const auto play = [&setup](int games) {
            drive::Player player(setup);
            StartToMenu(player);
            for (int game = 0; game < games; ++game)
                ReportProgress(player.Hub(), game::Achievement::Played, 1);
            player.Hub().SaveGame();
            return Progress::Of(player.Save());
        };
        play(3);
        MakeGameDataUnreadable(setup.dataFolder, key);
        if (backend.shared) {
            sqlite3* database = nullptr;
            sqlite3_open(serverFile.c_str(), &database);
            sqlite3_busy_timeout(database, 5000);
            sqlite3_exec(database, "DELETE FROM records", nullptr, nullptr, nullptr);
            sqlite3_close(database);
        } else {
            Empty(serverFile);
        }
        play(2);
        const Progress after = play(1);
        EXPECT_EQ(after.played, 3);
        EXPECT_EQ(ServerProgress(serverFile.parent_path(), serverFile.filename().c_str()), after);
    }
}

TEST(Game, ANewGameInPlaceOfAnUnreadableOneWaitsForTheServersCopy) {
    const engine::TemporaryFolder folder;
    constexpr const char* kHashKey = "a key for tests";
    const server::Options options{.database = folder.Path() / "shared.db", .hashKey = kHashKey};
    std::optional<server::Server> shared(options);
    const int port = shared->Port();
    const drive::PlayerSetup setup{{.backendUrl = shared->Url(), .game = {.projectHashKey = kHashKey}},
                                   folder.Path() / "game"};
    /// Plays some games once `during` has been done at the menu, and returns what the start told.
    const auto play = [&setup](int games, const std::function<void(drive::Player&)>& during) {
        drive::Player player(setup);
        const std::vector<std::string> told = StartToMenu(player);
        during(player);
        for (int game = 0; game < games; ++game) ReportProgress(player.Hub(), game::Achievement::Played, 1);
        player.Hub().SaveGame();
        return std::pair(told, player.Save().Currency);
    };
    const auto nothing = [](drive::Player&) {};
    const auto earn = [](drive::Player& player) { CoinUpdate(player.Hub(), 1234, game::Save::Yes); };
    const double earned = play(2, earn).second;
    MakeGameDataUnreadable(setup.dataFolder, "Brisvane@" + shared->Url().substr(0, shared->Url().size() - 1));

    // The server comes back during the new game, which must not be uploaded over the server's copy.
    shared.reset();
    const auto serverReturns = [&](drive::Player& player) {
        shared.emplace(options, server::Listener{.port = port});
        player.WaitUntil("the server within reach", [&] { return player.Hub().Backend().HasNetwork(); });
    };
    // As many games played as the server's copy are not enough to take its place.
    const auto [told, begun] = play(2, serverReturns);
    EXPECT_THAT(told, ElementsAre(HasSubstr("a new one begins")));
    ASSERT_LT(begun, earned);
    EXPECT_THAT(play(0, nothing),
                Pair(ElementsAre(HasSubstr("it was brought back from the server")), earned));
}

// A shared server serves many installations, so one that has lost its ids begins anew, and no copy
// of the old game is kept to tell of.
TEST(Game, AGameThatASharedServerCannotFindAgainIsToldOfAsLost) {
    const engine::TemporaryFolder folder;
    constexpr const char* kHashKey = "a key for tests";
    const server::Server shared(
        server::Options{.database = folder.Path() / "shared.db", .hashKey = kHashKey});
    const drive::PlayerSetup setup{{.backendUrl = shared.Url(), .game = {.projectHashKey = kHashKey}},
                                   folder.Path() / "game"};
    {
        drive::Player player(setup);
        StartToMenu(player);
        ReportProgress(player.Hub(), game::Achievement::Played, 1);
        player.Hub().SaveGame();
    }
    Empty(setup.dataFolder / "settings.db");
    std::ofstream(setup.dataFolder / "installation.json") << "{";
    drive::Player player(setup);
    EXPECT_THAT(StartToMenu(player), ElementsAre(HasSubstr("could not be brought back")));
    EXPECT_EQ(player.Save().Achievement_Played, 0);
}

// An upload that failed, as on a full disk, leaves the server's copy older than the device's.
TEST(Game, ADeviceCopyNewerThanTheServersGoesUpAtTheStart) {
    const engine::TemporaryFolder temporary;
    drive::PlayerSetup setup{.dataFolder = temporary.Path()};
    setup.configuration.host.playerName = "Ann Lee";
    const auto play = [&setup](int games) {
        drive::Player player(setup);
        EXPECT_THAT(StartToMenu(player), IsEmpty());
        for (int game = 0; game < games; ++game) ReportProgress(player.Hub(), game::Achievement::Played, 1);
        CoinUpdate(player.Hub(), 1234, game::Save::Yes);
        return Progress::Of(player.Save());
    };
    play(1);
    const fs::path older = temporary.Path() / "older.db";
    fs::copy_file(temporary.Path() / "server.db", older);
    const Progress newest = play(2);
    PutServerFile(setup.dataFolder, older);
    ASSERT_NE(ServerProgress(setup.dataFolder), newest);
    {
        drive::Player player(setup);
        EXPECT_THAT(StartToMenu(player), IsEmpty());
        EXPECT_EQ(Progress::Of(player.Save()), newest);
    }
    EXPECT_EQ(ServerProgress(setup.dataFolder), newest);
}

// Two copies that went on apart from one point: the one saved more often wins, and the other, though it
// played more games, is kept aside for the player to bring back, and told of.
TEST(Game, AServerCopyThatLosesIsKeptAsideAndToldOfWhenItPlayedMore) {
    const engine::TemporaryFolder temporary;
    drive::PlayerSetup setup{.dataFolder = temporary.Path() / "game"};
    setup.configuration.host.playerName = "Ann Lee";
    const auto play = [&setup](int games, int saves) {
        drive::Player player(setup);
        EXPECT_THAT(StartToMenu(player), IsEmpty());
        for (int game = 0; game < games; ++game) {
            ReportProgress(player.Hub(), game::Achievement::Played, 1);
            player.Hub().SaveGame();
        }
        for (int save = 0; save < saves; ++save) player.Hub().SaveGame();
        return Progress::Of(player.Save());
    };
    const auto keep = [&setup](const fs::path& to) {
        fs::create_directory(to);
        for (const char* file : {"settings.db", "server.db"})
            fs::copy_file(setup.dataFolder / file, to / file);
    };
    const auto putBack = [&setup](const fs::path& from, const char* file) {
        for (const char* journal : {"", "-wal", "-shm"})
            fs::remove(setup.dataFolder / (file + std::string(journal)));
        fs::copy_file(from / file, setup.dataFolder / file);
    };
    play(1, 0);
    keep(temporary.Path() / "branch");
    const Progress played = play(3, 0);
    keep(temporary.Path() / "played");
    putBack(temporary.Path() / "branch", "settings.db");
    putBack(temporary.Path() / "branch", "server.db");
    const Progress saved = play(1, 10);
    putBack(temporary.Path() / "played", "server.db");
    {
        drive::Player player(setup);
        EXPECT_THAT(StartToMenu(player), ElementsAre(HasSubstr("The server's copy holds games")));
        EXPECT_EQ(Progress::Of(player.Save()), saved);
    }
    EXPECT_EQ(ServerProgress(setup.dataFolder), saved);
    EXPECT_EQ(KeptProgress(setup.dataFolder / "server-copy.json"), played);
    EXPECT_FALSE(fs::exists(setup.dataFolder / "record-copy.json"));
}

// A run that starts without the server weighs the copies once it hears the server again, and uploads a
// newer device copy then rather than at the next start.
TEST(Game, ANewerCopyStartedWithoutTheServerGoesUpWhenTheServerComesBack) {
    const engine::TemporaryFolder folder;
    constexpr const char* kHashKey = "a key for tests";
    const server::Options options{.database = folder.Path() / "shared.db", .hashKey = kHashKey};
    std::optional<server::Server> shared(options);
    const int port = shared->Port();
    const drive::PlayerSetup setup{{.backendUrl = shared->Url(), .game = {.projectHashKey = kHashKey}},
                                   folder.Path() / "game"};
    {
        drive::Player player(setup);
        StartToMenu(player);
        ReportProgress(player.Hub(), game::Achievement::Played, 1);
        player.Hub().SaveGame();
    }
    shared.reset();
    drive::Player player(setup);
    EXPECT_THAT(StartToMenu(player), IsEmpty());
    ReportProgress(player.Hub(), game::Achievement::Played, 2);
    player.Hub().SaveGame();
    const Progress newest = Progress::Of(player.Save());
    shared.emplace(options, server::Listener{.port = port});
    player.WaitUntil(
        "the newer copy on the server", [&] { return ServerProgress(folder.Path(), "shared.db") == newest; },
        120);
}

// A start that cannot ask the server has not weighed the copies, so it uploads nothing all its run.
TEST(Game, AnOlderCopyStartedWithoutTheServerIsNeverUploadedOverTheNewer) {
    const engine::TemporaryFolder folder;
    constexpr const char* kHashKey = "a key for tests";
    const server::Options options{.database = folder.Path() / "shared.db", .hashKey = kHashKey};
    std::optional<server::Server> shared(options);
    const int port = shared->Port();
    const drive::PlayerSetup setup{{.backendUrl = shared->Url(), .game = {.projectHashKey = kHashKey}},
                                   folder.Path() / "game"};
    const auto play = [&setup](int games, const std::function<void(drive::Player&)>& during) {
        drive::Player player(setup);
        const std::vector<std::string> told = StartToMenu(player);
        during(player);
        for (int game = 0; game < games; ++game) {
            ReportProgress(player.Hub(), game::Achievement::Played, 1);
            player.Hub().SaveGame();
        }
        return std::pair(told, Progress::Of(player.Save()));
    };
    const auto nothing = [](drive::Player&) {};
    play(1, nothing);
    const fs::path backup = folder.Path() / "backup";
    fs::create_directory(backup);
    for (const char* file : {"settings.db", "installation.json"})
        fs::copy_file(setup.dataFolder / file, backup / file);
    const Progress newest = play(10, nothing).second;
    fs::copy_file(backup / "settings.db", setup.dataFolder / "settings.db",
                  fs::copy_options::overwrite_existing);

    shared.reset();
    const auto serverReturns = [&](drive::Player& player) {
        shared.emplace(options, server::Listener{.port = port});
        player.WaitUntil("the server within reach", [&] { return player.Hub().Backend().HasNetwork(); });
    };
    EXPECT_THAT(play(1, serverReturns).first, IsEmpty());
    EXPECT_EQ(ServerProgress(folder.Path(), "shared.db"), newest);
    drive::Player player(setup);
    EXPECT_THAT(StartToMenu(player), ElementsAre(HasSubstr("older than\nthe server's copy")));
    EXPECT_EQ(Progress::Of(player.Save()), newest);
}

/// Takes the platform id out of the record, and its count of saves when it is to be from before the count,
/// so that the next start loads the account again.
void ForgetBinding(const fs::path& folder, bool countless) {
    engine::Settings settings(folder / "settings.db");
    json record = json::parse(settings.GetString("Brisvane"));
    record["gameID"] = "";
    if (countless) record["appendData"].erase("saveCount");
    ASSERT_TRUE(settings.SetString("Brisvane", record.dump()));
}

// A record that lost its platform id loads its account again, and the copies are weighed by the one rule
// of every start: the newer stays, and the player is told when the server's was taken.
TEST(Game, AnAccountLoadedAgainKeepsTheNewerCopy) {
    const struct {
        const char* name;
        bool deviceNewer;
        const char* told;
    } cases[] = {
        {"the device's copy, from before the count, played more", true, nullptr},
        {"the server's copy played more", false, "older than\nthe server's copy"},
    };
    for (const auto& weighed : cases) {
        SCOPED_TRACE(weighed.name);
        const engine::TemporaryFolder temporary;
        drive::PlayerSetup setup{.dataFolder = temporary.Path()};
        setup.configuration.host.playerName = "Ann Lee";
        const auto play = [&setup](int games) {
            drive::Player player(setup);
            StartToMenu(player);
            for (int game = 0; game < games; ++game)
                ReportProgress(player.Hub(), game::Achievement::Played, 1);
            CoinUpdate(player.Hub(), 1234, game::Save::Yes);
            return Progress::Of(player.Save());
        };
        play(1);
        const fs::path older = temporary.Path() / "older";
        fs::create_directory(older);
        for (const char* file : {"settings.db", "server.db"})
            fs::copy_file(temporary.Path() / file, older / file);
        const Progress newest = play(3);
        if (weighed.deviceNewer) {
            PutServerFile(setup.dataFolder, older / "server.db");
        } else {
            for (const char* journal : {"", "-wal", "-shm"})
                fs::remove(setup.dataFolder / ("settings.db" + std::string(journal)));
            fs::copy_file(older / "settings.db", setup.dataFolder / "settings.db");
        }
        ForgetBinding(setup.dataFolder, weighed.deviceNewer);
        {
            drive::Player player(setup);
            const std::vector<std::string> told = StartToMenu(player);
            if (weighed.told) {
                EXPECT_THAT(told, ElementsAre(HasSubstr(weighed.told)));
            } else {
                EXPECT_THAT(told, IsEmpty());
            }
            EXPECT_EQ(Progress::Of(player.Save()), newest);
        }
        EXPECT_EQ(ServerProgress(setup.dataFolder), newest);
    }
}

/// Plays games as the table does: each is counted and goes into the history, with a result of its own.
void PlayGames(drive::Player& player, int games, double firstResult) {
    for (int game = 0; game < games; ++game) {
        ReportProgress(player.Hub(), game::Achievement::Played, 1);
        game::ReportHistory(player.Hub(), true, firstResult + game);
        player.Hub().SaveGame();
    }
}

/// Puts the files of a folder in the place of the game's, journals and all.
void PutBack(const fs::path& from, const fs::path& to, std::initializer_list<const char*> files) {
    for (const char* file : files) {
        for (const char* journal : {"", "-wal", "-shm"}) fs::remove(to / (file + std::string(journal)));
        fs::copy_file(from / file, to / file);
    }
}

void Keep(const fs::path& from, const fs::path& to, std::initializer_list<const char*> files) {
    fs::create_directories(to);
    for (const char* file : files) fs::copy_file(from / file, to / file);
}

/// Leaves `setup`'s folder such that the next start finds the device's copy of the game older than the
/// server's, which has played on from it.
void LeaveAnOlderCopy(const drive::PlayerSetup& setup, const fs::path& spare) {
    {
        drive::Player player(setup);
        StartToMenu(player);
        PlayGames(player, 1, 100);
    }
    Keep(setup.dataFolder, spare, {"settings.db"});
    {
        drive::Player player(setup);
        StartToMenu(player);
        PlayGames(player, 2, 200);
    }
    PutBack(spare, setup.dataFolder, {"settings.db"});
}

/// Leaves the copies gone on apart from one point: the device's played a game that the server's lacks,
/// and the server's played on without it, three games; the device's was saved `moreSaves` times more.
void GoOnApart(const drive::PlayerSetup& setup, const fs::path& spare, int moreSaves) {
    {
        drive::Player player(setup);
        StartToMenu(player);
        PlayGames(player, 1, 100);
    }
    Keep(setup.dataFolder, spare / "branch", {"settings.db", "server.db"});
    {
        drive::Player player(setup);
        StartToMenu(player);
        PlayGames(player, 3, 200);
    }
    Keep(setup.dataFolder, spare / "server", {"server.db"});
    PutBack(spare / "branch", setup.dataFolder, {"settings.db", "server.db"});
    {
        drive::Player player(setup);
        StartToMenu(player);
        PlayGames(player, 1, 300);
        for (int save = 0; save < moreSaves; ++save) player.Hub().SaveGame();
    }
    PutBack(spare / "server", setup.dataFolder, {"server.db"});
}

/// The server's copy, saved more often, wins.
void LeaveCopiesApart(const drive::PlayerSetup& setup, const fs::path& spare) {
    GoOnApart(setup, spare, 0);
}

/// The device's copy, saved more often, wins over the server's, which played more.
void LeaveAServerCopyThatLoses(const drive::PlayerSetup& setup, const fs::path& spare) {
    GoOnApart(setup, spare, 10);
}

/// Leaves another installation's journal beside the store.
void LeaveAnotherStoresJournal(const drive::PlayerSetup& setup, const fs::path& spare) {
    const drive::PlayerSetup other{.dataFolder = spare};
    for (const drive::PlayerSetup& each : {setup, other}) {
        drive::Player player(each);
        StartToMenu(player);
    }
    drive::Player player(other);
    StartToMenu(player);
    CoinUpdate(player.Hub(), 99, game::Save::Yes);
    fs::remove(setup.dataFolder / "settings.db-shm");
    fs::copy_file(other.dataFolder / "settings.db-wal", setup.dataFolder / "settings.db-wal",
                  fs::copy_options::overwrite_existing);
}

/// Starts the game in a process of its own, and kills it once a box shows.
void KillAtTheBox(const drive::PlayerSetup& setup) {
    std::array<int, 2> ends{};
    const pid_t game = pipe(ends.data()) == 0 ? fork() : -1;
    ASSERT_GE(game, 0);
    if (game == 0) {
        try {
            drive::Player player(setup);
            player.WaitForBox();
            const char shown = 1;
            if (write(ends[1], &shown, 1) == 1) pause();
        } catch (...) {
        }
        _exit(1);
    }
    close(ends[1]);
    char shown = 0;
    EXPECT_EQ(read(ends[0], &shown, 1), 1) << "no box showed";
    kill(game, SIGKILL);
    waitpid(game, nullptr, 0);
    close(ends[0]);
}

// The start that sets another installation's record aside may end before its box shows, as when the
// player quits at a server out of reach, or the game is killed: the next start tells of it then.
TEST(Game, AnotherStoresRecordSetAsideIsToldOfThoughTheStartEndedBeforeItsBox) {
    const engine::TemporaryFolder temporary;
    drive::PlayerSetup setup{.dataFolder = temporary.Path() / "game"};
    setup.configuration.host.playerName = "Ann Lee";
    LeaveAnotherStoresJournal(setup, temporary.Path() / "other");
    { const drive::Player ended(setup); }
    for (int start = 0; start < 2; ++start) {
        drive::Player player(setup);
        if (start == 0) {
            EXPECT_THAT(StartToMenu(player), ElementsAre(HasSubstr("another installation")));
        } else {
            EXPECT_THAT(StartToMenu(player), IsEmpty());
        }
    }
}

// A start may end while it shows the box that tells of a copy kept aside, when the copy is kept and the
// record replaced or uploaded already: the box stays owed until it has been answered.
TEST(Game, ABoxAboutACopyKeptAsideIsOwedUntilItIsAnswered) {
    const struct {
        const char* name;
        void (*leave)(const drive::PlayerSetup&, const fs::path&);
        const char* told;
    } copies[] = {
        {"an older copy on the device", LeaveAnOlderCopy, "older than\nthe server's copy"},
        {"a server copy that lost", LeaveAServerCopyThatLoses, "The server's copy holds games"},
        {"another store's journal", LeaveAnotherStoresJournal, "another installation"},
    };
    const struct {
        const char* name;
        std::function<void(const drive::PlayerSetup&)> end;
    } ends[] = {
        {"quit",
         [](const drive::PlayerSetup& setup) {
             drive::Player player(setup);
             player.WaitForBox();
         }},
        {"killed", KillAtTheBox},
    };
    for (const auto& copy : copies) {
        for (const auto& end : ends) {
            SCOPED_TRACE(std::string(copy.name) + ", " + end.name);
            const engine::TemporaryFolder temporary;
            drive::PlayerSetup setup{.dataFolder = temporary.Path() / "game"};
            setup.configuration.host.playerName = "Ann Lee";
            copy.leave(setup, temporary.Path() / "spare");
            end.end(setup);
            for (int start = 0; start < 2; ++start) {
                drive::Player player(setup);
                if (start == 0) {
                    EXPECT_THAT(StartToMenu(player), ElementsAre(HasSubstr(copy.told)));
                } else {
                    EXPECT_THAT(StartToMenu(player), IsEmpty());
                }
            }
        }
    }
}

// A copy kept aside that holds games which the one in play lacks is no older, and the box says so;
// one that the other played on from is older.
TEST(Game, ACopyThatWentOnApartIsToldOfAsHoldingGamesTheOtherLacks) {
    const struct {
        const char* name;
        void (*leave)(const drive::PlayerSetup&, const fs::path&);
        const char* told;
    } copies[] = {
        {"gone on apart", LeaveCopiesApart, "holds games that\nthe server's copy lacks"},
        {"left behind", LeaveAnOlderCopy, "older than\nthe server's copy"},
    };
    for (const auto& copy : copies) {
        SCOPED_TRACE(copy.name);
        const engine::TemporaryFolder temporary;
        drive::PlayerSetup setup{.dataFolder = temporary.Path() / "game"};
        setup.configuration.host.playerName = "Ann Lee";
        copy.leave(setup, temporary.Path() / "spare");
        drive::Player player(setup);
        EXPECT_THAT(StartToMenu(player), ElementsAre(HasSubstr(copy.told)));
    }
}

// Another installation's journal brings that installation's settings along with its record, which is set
// aside: the installation's own settings, its language among them, stay.
TEST(Game, AnotherStoresJournalLeavesTheInstallationItsOwnSettings) {
    const engine::TemporaryFolder temporary;
    drive::PlayerSetup setup{.dataFolder = temporary.Path() / "game"};
    setup.configuration.host.playerName = "Ann Lee";
    const drive::PlayerSetup other{.dataFolder = temporary.Path() / "other"};
    const auto choose = [](const drive::PlayerSetup& installation, const char* language, float music) {
        drive::Player player(installation);
        StartToMenu(player);
        player.Hub().SetLanguage(language);
        player.Hub().sounds.SetMusicVolume(music);
    };
    choose(setup, game::kChinese, 0.25F);
    choose(other, game::kEnglish, 1);
    LeaveAnotherStoresJournal(setup, other.dataFolder);
    for (int start = 0; start < 2; ++start) {
        drive::Player player(setup);
        const std::vector<std::string> told = StartToMenu(player);
        if (start == 0) {
            EXPECT_THAT(told, ElementsAre(HasSubstr("另一個安裝")));
        }
        EXPECT_EQ(player.Hub().language_Type, game::kChinese);
        EXPECT_EQ(player.Hub().sounds.MusicVolume(), 0.25F);
        EXPECT_EQ(player.Save().PlayerName, "Ann Lee");
    }
}

// A cleaner or a sync tool may delete any file of the folder while the game runs.
TEST(Game, ASecondGameIsRefusedWhileTheFirstRunsThoughItsFilesAreDeleted) {
    const engine::TemporaryFolder temporary;
    drive::PlayerSetup setup{.dataFolder = temporary.Path()};
    setup.configuration.host.playerName = "Ann Lee";
    Progress newest;
    {
        drive::Player first(setup);
        StartToMenu(first);
        for (const char* file : {"lock", "settings.db-shm", "server.db-shm"})
            fs::remove(setup.dataFolder / file);
        EXPECT_THAT([&setup] { drive::Player{setup}; },
                    testing::ThrowsMessage<engine::StartUpError>(
                        HasSubstr("Another game is already running on the data folder")));
        ReportProgress(first.Hub(), game::Achievement::Played, 1);
        CoinUpdate(first.Hub(), 1234, game::Save::Yes);
        newest = Progress::Of(first.Save());
    }
    for (int start = 0; start < 2; ++start) {
        drive::Player player(setup);
        EXPECT_THAT(StartToMenu(player), IsEmpty());
        EXPECT_EQ(Progress::Of(player.Save()), newest);
    }
    EXPECT_EQ(StoredProgress(setup.dataFolder), newest);
    EXPECT_EQ(ServerProgress(setup.dataFolder), newest);
}

// A record that the server brings back is told of, whatever was wrong with the device's, and the
// server finds the account again without making another.
TEST(Game, ARecordBroughtBackIsToldOfAndCostsTheServerNoAccount) {
    const struct {
        const char* name;
        std::function<void(const fs::path&)> make;
    } damages[] = {
        {"a record that is no JSON",
         [](const fs::path& at) {
             engine::Settings settings(at / "settings.db");
             ASSERT_TRUE(settings.SetString("Brisvane", "{\"gameData\": {"));
         }},
        {"the store emptied", [](const fs::path& at) { Empty(at / "settings.db"); }},
    };
    for (const auto& damage : damages) {
        SCOPED_TRACE(damage.name);
        const engine::TemporaryFolder temporary;
        drive::PlayerSetup setup{.dataFolder = temporary.Path()};
        setup.configuration.host.playerName = "Ann Lee";
        Progress before;
        {
            drive::Player player(setup);
            StartToMenu(player);
            ReportProgress(player.Hub(), game::Achievement::Played, 1);
            CoinUpdate(player.Hub(), 1234, game::Save::Yes);
            before = Progress::Of(player.Save());
        }
        damage.make(setup.dataFolder);
        for (int start = 0; start < 2; ++start) {
            drive::Player player(setup);
            const std::vector<std::string> told = StartToMenu(player);
            if (start == 0) {
                EXPECT_THAT(told, ElementsAre(HasSubstr("it was brought back from the server")));
            } else {
                EXPECT_THAT(told, IsEmpty());
            }
            EXPECT_EQ(Progress::Of(player.Save()), before);
        }
        EXPECT_EQ(Accounts(setup.dataFolder), 1);
        EXPECT_EQ(ServerProgress(setup.dataFolder), before);
    }
}

// The script's and the player's way to the menu is the back key, which must close the start's box.
TEST(Game, TheBoxOfAMendedStartClosesWithTheBackKey) {
    const engine::TemporaryFolder temporary;
    const drive::PlayerSetup setup{.dataFolder = temporary.Path()};
    {
        drive::Player player(setup);
        StartToMenu(player);
    }
    Empty(setup.dataFolder / "settings.db");
    drive::Player player(setup);
    player.WaitForBox();
    EXPECT_TRUE(player.Shows("brought back"));
    drive::ReachMenu(player);
}

}  // namespace
}  // namespace app
