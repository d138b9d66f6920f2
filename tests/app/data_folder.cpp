/*
 * Reads, damages and stages the stores in a game's data folder, so that a test can start a player
 * on a chosen state. The readers turn the JSON in settings.db, in server.db or in a copy kept
 * aside into Progress values that tests can compare. The scenario builders at the end run players
 * in blocks of their own and swap store files between the blocks, when no player of that scenario
 * has the files open. LeaveAnotherStoresJournal alone copies beside a running player, because it
 * needs a live journal.
 */
#include "data_folder.h"

#include <array>
#include <csignal>
#include <fstream>

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/storage/files.h"
#include "engine/storage/settings.h"
#include "game/hub/progress.h"
#include "game/hub/wallet.h"

namespace app {

namespace fs = std::filesystem;
using game::CurrentScene;
using nlohmann::json;

void PrintTo(const Progress& progress, std::ostream* out) {
    *out << progress.played << " games and " << progress.coins << " coins as " << progress.name;
}

// The wait's condition does the work: each time it is asked, it notes and answers at most one box,
// then checks for the menu, so boxes that come one after another are all listed in the order
// shown.
std::vector<std::string> StartToMenu(drive::Player& player) {
    std::vector<std::string> told;
    player.WaitUntil("the menu", [&] {
        if (const game::Message* box = player.Hub().messages.Showing()) {
            // The text is copied before the answer, after which the box may be gone.
            told.push_back(box->text);
            player.Hub().messages.AnswerInterruption(game::Answer::No);
        }
        return player.Listens(CurrentScene::Menu);
    });
    return told;
}

// Throws if the record is no JSON or has no gameData. A field missing from the game gives -1 or an
// empty name instead, which cannot pass for a fresh game's 0.
Progress StoredProgress(const fs::path& folder) {
    const engine::Settings settings(folder / "settings.db");
    return Progress::Of(json::parse(settings.GetString("Brisvane")).at("gameData"));
}

// Reads without creating the file: if it cannot be opened, the statement stays null, stepping it
// yields no row, and the check on the count fails.
Progress ServerProgress(const fs::path& folder, const char* file) {
    sqlite3* database = nullptr;
    sqlite3_open_v2((folder / file).c_str(), &database, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* row = nullptr;
    sqlite3_prepare_v2(database,
                       "SELECT data FROM records JOIN accounts USING (uid) WHERE platform_digest IS NOT NULL",
                       -1, &row, nullptr);
    std::vector<Progress> found;
    while (sqlite3_step(row) == SQLITE_ROW) {
        // SQLite owns this text only until the next step, so it is parsed at once.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
        found.push_back(Progress::Of(json::parse(text).at("gameData")));
    }
    sqlite3_finalize(row);
    sqlite3_close(database);
    // A function that returns a value cannot use ASSERT, so the test goes on after a wrong count,
    // with the first game found or a default Progress.
    EXPECT_EQ(found.size(), 1U) << "bound accounts with a record";
    return found.empty() ? Progress{} : found.front();
}

int Accounts(const fs::path& folder) {
    sqlite3* database = nullptr;
    sqlite3_open_v2((folder / "server.db").c_str(), &database, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* row = nullptr;
    sqlite3_prepare_v2(database, "SELECT count(*) FROM accounts", -1, &row, nullptr);
    // -1 marks a failed query, as distinct from 0 for a server without accounts.
    const int count = sqlite3_step(row) == SQLITE_ROW ? sqlite3_column_int(row, 0) : -1;
    sqlite3_finalize(row);
    sqlite3_close(database);
    return count;
}

// A file that cannot be read counts as an empty object, which gives -1 games, -1 coins and no
// name. Text that is no JSON still throws.
Progress KeptProgress(const fs::path& file) {
    return Progress::Of(json::parse(engine::ReadFile(file).value_or("{}")).value("gameData", json::object()));
}

// The directory is listed in no fixed order, so callers may not rely on which copy comes first.
std::vector<Progress> KeptRecords(const fs::path& folder) {
    std::vector<Progress> kept;
    for (const fs::directory_entry& file : fs::directory_iterator(folder)) {
        if (file.path().filename().string().starts_with("record-copy"))
            kept.push_back(KeptProgress(file.path()));
    }
    return kept;
}

void Overwrite(const fs::path& file, std::streamoff at, const std::string& bytes) {
    // Opening for both reading and writing keeps the other bytes; writing alone would truncate the
    // file. The file must already exist.
    std::fstream stream(file, std::ios::binary | std::ios::in | std::ios::out);
    stream.seekp(at);
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void Empty(const fs::path& database) {
    fs::resize_file(database, 0);
    // A write-ahead log left here could bring old pages back into the emptied database.
    for (const char* journal : {"-wal", "-shm"}) fs::remove(database.string() + journal);
}

void MakeGameDataUnreadable(const fs::path& folder, const std::string& key) {
    engine::Settings settings(folder / "settings.db");
    json record = json::parse(settings.GetString(key));
    // The record stays valid JSON and only the game in it has the wrong type, so reading fails at
    // the game and not before.
    record["gameData"] = "no game at all";
    ASSERT_TRUE(settings.SetString(key, record.dump()));
}

void PutServerFile(const fs::path& folder, const fs::path& file) {
    // The empty suffix removes the database itself, which copy_file would refuse to overwrite. The
    // journals go too, as they belong to the old file.
    for (const char* journal : {"", "-wal", "-shm"}) fs::remove(folder.string() + "/server.db" + journal);
    fs::copy_file(file, folder / "server.db");
}

// Saves once per game, so the number of saves grows with the games. Results count up from
// firstResult: 3 games from 200 give 200, 201 and 202, which tells one branch's games from
// another's.
void PlayGames(drive::Player& player, int games, double firstResult) {
    for (int game = 0; game < games; ++game) {
        ReportProgress(player.Hub(), game::Achievement::Played, 1);
        game::ReportHistory(player.Hub(), true, firstResult + game);
        player.Hub().SaveGame();
    }
}

void PutBack(const fs::path& from, const fs::path& to, std::initializer_list<const char*> files) {
    for (const char* file : files) {
        for (const char* journal : {"", "-wal", "-shm"}) fs::remove(to / (file + std::string(journal)));
        fs::copy_file(from / file, to / file);
    }
}

// Takes no journals along, so the stores must have been closed first. Throws if a target exists,
// so each copy needs a fresh folder.
void Keep(const fs::path& from, const fs::path& to, std::initializer_list<const char*> files) {
    fs::create_directories(to);
    for (const char* file : files) fs::copy_file(from / file, to / file);
}

// On a fresh folder the device's copy ends with 1 game and the server's with 1 + 2 = 3, since only
// settings.db is put back.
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

// On a fresh folder with deviceGames 1, both copies share 1 game, the server's goes on to 1 + 3 =
// 4 and the device's to 1 + 1 = 2.
void GoOnApart(const drive::PlayerSetup& setup, const fs::path& spare, int deviceGames, int moreSaves) {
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
    // The server's file goes back as well, so that the device's branch plays against a server that
    // knows nothing of the other three games.
    PutBack(spare / "branch", setup.dataFolder, {"settings.db", "server.db"});
    {
        drive::Player player(setup);
        StartToMenu(player);
        PlayGames(player, deviceGames, 300);
        for (int save = 0; save < moreSaves; ++save) player.Hub().SaveGame();
    }
    PutBack(spare / "server", setup.dataFolder, {"server.db"});
}

void LeaveCopiesApart(const drive::PlayerSetup& setup, const fs::path& spare) {
    GoOnApart(setup, spare, 1, 0);
}

// After the branch the device saves 1 + 10 = 11 times against the server's 3, though it holds 2
// games against 4.
void LeaveAServerCopyThatLoses(const drive::PlayerSetup& setup, const fs::path& spare) {
    GoOnApart(setup, spare, 1, 10);
}

void LeaveAnotherStoresJournal(const drive::PlayerSetup& setup, const fs::path& spare) {
    const drive::PlayerSetup other{.dataFolder = spare};
    for (const drive::PlayerSetup& each : {setup, other}) {
        drive::Player player(each);
        StartToMenu(player);
    }
    // This player has to live until the copy below is made: SQLite normally deletes the -wal file
    // when the last connection closes.
    drive::Player player(other);
    StartToMenu(player);
    CoinUpdate(player.Hub(), 99, game::Save::Yes);
    // The -shm file indexes the journal it was made for; without it SQLite builds a new index from
    // the -wal it finds.
    fs::remove(setup.dataFolder / "settings.db-shm");
    fs::copy_file(other.dataFolder / "settings.db-wal", setup.dataFolder / "settings.db-wal",
                  fs::copy_options::overwrite_existing);
}

}  // namespace app
