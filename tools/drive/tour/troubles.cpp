#include <functional>

#include <nlohmann/json.hpp>

#include "app/game.h"
#include "drive/monkey/bad_line.h"
#include "drive/steps.h"
#include "drive/tour.h"
#include "engine/storage/settings.h"
#include "vintrel/vintrel.h"
#include "vintrel/vintrel_gamble.h"

namespace drive {

namespace {

using Change = std::function<std::int64_t(std::int64_t)>;

/// Changes the record's games played and its count of saves, and starts again to the box that the start
/// shows.
void StartWith(Tour& tour, const Change& played, const Change& saves, const char* picture) {
    Player& player = tour.player;
    player.Hub().Backend().ChangeGameFile([&](vintrel::FileData& file) {
        nlohmann::json game = nlohmann::json::parse(file.gameData);
        game["Achievement_Played"] = played(game.value("Achievement_Played", 0));
        file.gameData = game.dump();
        file.setSaveCount(saves(file.saveCount().value_or(0)));
    });
    player.Restart();
    player.WaitForBox();
    tour.Picture(picture);
    ReachMenu(player);
}

/// The boxes of a start that kept a copy of the game aside.
void TourStartBoxes(Tour& tour) {
    const auto as = [](std::int64_t number) { return number; };
    const auto none = [](std::int64_t) { return std::int64_t{0}; };
    // A record saved less often than the server's copy, as a backup put back is.
    StartWith(tour, as, none, "start_older_copy");
    // The same, when the record played a game that the server's copy lacks, as one played apart does.
    StartWith(
        tour, [](std::int64_t played) { return played + 1; }, none, "start_apart_copy");
    // A store with another installation's ids, as another store's journal makes it.
    tour.player.Engine().GetSettings().SetString("host.playerId", "another installation");
    tour.player.Restart();
    tour.player.WaitForBox();
    tour.Picture("start_other_store");
    ReachMenu(tour.player);
    // A record saved more often than the server's copy, which has played more games.
    StartWith(
        tour, [](std::int64_t) { return 1; }, [](std::int64_t saves) { return saves + 100; },
        "start_played_more_kept");
}

}  // namespace

void TourTroubles(Tour& tour) {
    Player& player = tour.player;
    player.Save().Level_5_Unlocked = true;
    player.Hub().SaveGame();
    player.Hub().Backend().SetGameDataVersion(0);
    player.Restart();
    tour.Picture("splash", 0.25F);
    player.WaitForBox();
    tour.Picture("old_record_refund");
    player.Tap("btn_pop_No");
    ReachMenu(player);

    player.Game().Host().SetConduct({.offline = true});
    player.Tap("btn_menu_ChestPage");
    player.WaitForBox();
    tour.Picture("trouble_offline");
    ReachMenu(player);

    player.Game().Host().SetConduct({});
    TourStartBoxes(tour);

    BadLine line(player, 1);
    line.trouble = Trouble::Silent;
    line.Connect();
    game::GameManager& hub = player.Hub();
    hub.Gamble().QueryGambleRanking({&hub, hub.gameManager_Obj, "RequestLeaderboardsSuccess"});
    player.WaitForBox();
    tour.Picture("trouble_backend");
}

}  // namespace drive
