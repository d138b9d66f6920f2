#include <functional>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include "data_folder.h"
#include "drive/player.h"
#include "engine/storage/settings.h"
#include "game/hub/progress.h"
#include "game/hub/wallet.h"
#include "server/server.h"
#include "vintrel/vintrel.h"

// Which of the device's copy of the game and the server's is newer, and what the player is told of the
// other, which is kept aside.
namespace app {
namespace {

namespace fs = std::filesystem;
using game::CurrentScene;
using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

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

/// The count of saves of the device's copy of the game and of the server's.
std::pair<std::int64_t, std::int64_t> SaveCounts(const fs::path& folder) {
    const auto saves = [](const std::string& record) {
        return json::parse(record).at("appendData").at("saveCount").at("saves").get<std::int64_t>();
    };
    sqlite3* database = nullptr;
    sqlite3_open_v2((folder / "server.db").c_str(), &database, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* row = nullptr;
    sqlite3_prepare_v2(database, "SELECT data FROM records", -1, &row, nullptr);
    std::string server = "{}";
    if (sqlite3_step(row) == SQLITE_ROW) server = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
    sqlite3_finalize(row);
    sqlite3_close(database);
    return {saves(engine::Settings(folder / "settings.db").GetString("Brisvane")), saves(server)};
}

// A copy kept aside that holds games which the one in play lacks is no older, and the box says so, with
// no reason that a tie would make false, and where the copy is; one that the other played on from is
// older.
TEST(Game, ACopyThatWentOnApartIsToldOfAsHoldingGamesTheOtherLacks) {
    constexpr const char* kServersTaken = "lacks. Only one can go\non: the server's does";
    constexpr const char* kDevicesKept = "lacks. Only one can go on:\nthe one here does";
    const struct {
        const char* name;
        void (*leave)(const drive::PlayerSetup&, const fs::path&);
        const char* told;
        bool savedAsOften = false;
    } copies[] = {
        {"gone on apart, the server's saved more often", LeaveCopiesApart, kServersTaken},
        {"gone on apart, the device's saved more often", LeaveAServerCopyThatLoses, kDevicesKept},
        // As when two devices play at once.
        {"gone on apart, as often saved and as far played",
         [](const drive::PlayerSetup& setup, const fs::path& spare) { GoOnApart(setup, spare, 3, 0); },
         kDevicesKept, true},
        {"left behind", LeaveAnOlderCopy, "older than\nthe server's copy"},
    };
    for (const auto& copy : copies) {
        SCOPED_TRACE(copy.name);
        const engine::TemporaryFolder temporary;
        drive::PlayerSetup setup{.dataFolder = temporary.Path() / "game"};
        setup.configuration.host.playerName = "Ann Lee";
        copy.leave(setup, temporary.Path() / "spare");
        if (copy.savedAsOften) {
            const auto [device, server] = SaveCounts(setup.dataFolder);
            ASSERT_EQ(device, server);
        }
        drive::Player player(setup);
        EXPECT_THAT(StartToMenu(player), ElementsAre(HasSubstr(copy.told)));
    }
}

}  // namespace
}  // namespace app
