#include <fstream>
#include <functional>
#include <map>

#include <gmock/gmock.h>
#include <sqlite3.h>

#include "data_folder.h"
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

// A data folder damaged or lost in each way that a disk, a backup or a player can leave it: each copy of
// the game brings the other back, and the player is told of what was set aside.
namespace app {
namespace {

namespace fs = std::filesystem;
using game::CurrentScene;
using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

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
