#pragma once

#include <filesystem>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "drive/player.h"
#include "record/game_save.h"

// What the tests of a damaged data folder, and of the copies of a game, find in one and leave in it.
namespace app {

/// What the player has played for, as a game record holds it.
struct Progress {
    int played = 0;
    double coins = 0;
    std::string name;

    static Progress Of(const nlohmann::json& game) {
        return {game.value("Achievement_Played", -1), game.value("Currency", -1.0),
                game.value("PlayerName", "")};
    }
    static Progress Of(const record::GameSave& game) {
        return {game.Achievement_Played, game.Currency, game.PlayerName};
    }
    bool operator==(const Progress&) const = default;
};

void PrintTo(const Progress& progress, std::ostream* out);

/// Starts the game and goes to the menu, answering every box on the way. Returns what the boxes said.
std::vector<std::string> StartToMenu(drive::Player& player);

/// The game in the settings store's record of the embedded server.
Progress StoredProgress(const std::filesystem::path& folder);
/// The game in the server's record of the account that a platform user is bound to.
Progress ServerProgress(const std::filesystem::path& folder, const char* file = "server.db");
/// How many accounts the server file holds, bound or not.
int Accounts(const std::filesystem::path& folder);
/// The game of a copy that the start kept aside in the data folder.
Progress KeptProgress(const std::filesystem::path& file);
/// The games of every record that the device kept aside, as `record-copy.json` and its followers.
std::vector<Progress> KeptRecords(const std::filesystem::path& folder);

void Overwrite(const std::filesystem::path& file, std::streamoff at, const std::string& bytes);
void Empty(const std::filesystem::path& database);
void MakeGameDataUnreadable(const std::filesystem::path& folder, const std::string& key = "Brisvane");
/// Puts another server file in place of the embedded server's, as a player who restores one by hand does.
void PutServerFile(const std::filesystem::path& folder, const std::filesystem::path& file);

/// Plays games as the table does: each is counted and goes into the history, with a result of its own.
void PlayGames(drive::Player& player, int games, double firstResult);
/// Puts the files of a folder in the place of the game's, journals and all.
void PutBack(const std::filesystem::path& from, const std::filesystem::path& to,
             std::initializer_list<const char*> files);
void Keep(const std::filesystem::path& from, const std::filesystem::path& to,
          std::initializer_list<const char*> files);

/// Leaves `setup`'s folder such that the next start finds the device's copy of the game older than the
/// server's, which has played on from it.
void LeaveAnOlderCopy(const drive::PlayerSetup& setup, const std::filesystem::path& spare);
/// Leaves the copies gone on apart from one point: the server's played three games on, and the device's
/// `deviceGames` others that the server's lacks, and was saved `moreSaves` times more.
void GoOnApart(const drive::PlayerSetup& setup, const std::filesystem::path& spare, int deviceGames,
               int moreSaves);
/// The server's copy, saved more often, wins.
void LeaveCopiesApart(const drive::PlayerSetup& setup, const std::filesystem::path& spare);
/// The device's copy, saved more often, wins over the server's, which played more.
void LeaveAServerCopyThatLoses(const drive::PlayerSetup& setup, const std::filesystem::path& spare);
/// Leaves another installation's journal beside the store.
void LeaveAnotherStoresJournal(const drive::PlayerSetup& setup, const std::filesystem::path& spare);

}  // namespace app
