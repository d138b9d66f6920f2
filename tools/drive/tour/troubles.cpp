#include <nlohmann/json.hpp>

#include "app/game.h"
#include "drive/monkey/bad_line.h"
#include "drive/steps.h"
#include "drive/tour.h"
#include "engine/storage/settings.h"
#include "vintrel/vintrel.h"
#include "vintrel/vintrel_gamble.h"

namespace drive {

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
    // A record saved less often than the server's copy, as a backup put back is.
    player.Hub().Backend().ChangeGameFile([](vintrel::FileData& file) { file.setSaveCount(0); });
    player.Restart();
    player.WaitForBox();
    tour.Picture("start_older_copy");
    ReachMenu(player);
    // The same, when the record played a game that the server's copy lacks, as one played apart does.
    player.Hub().Backend().ChangeGameFile([](vintrel::FileData& file) {
        nlohmann::json game = nlohmann::json::parse(file.gameData);
        game["Achievement_Played"] = game.value("Achievement_Played", 0) + 1;
        file.gameData = game.dump();
        file.setSaveCount(0);
    });
    player.Restart();
    player.WaitForBox();
    tour.Picture("start_apart_copy");
    ReachMenu(player);
    // A store with another installation's ids, as another store's journal makes it.
    player.Engine().GetSettings().SetString("host.playerId", "another installation");
    player.Restart();
    player.WaitForBox();
    tour.Picture("start_other_store");
    ReachMenu(player);
    // A record saved more often than the server's copy, which has played more games.
    player.Hub().Backend().ChangeGameFile([](vintrel::FileData& file) {
        nlohmann::json game = nlohmann::json::parse(file.gameData);
        game["Achievement_Played"] = 1;
        file.gameData = game.dump();
        file.setSaveCount(file.saveCount().value_or(0) + 100);
    });
    player.Restart();
    player.WaitForBox();
    tour.Picture("start_played_more_kept");
    ReachMenu(player);

    BadLine line(player, 1);
    line.trouble = Trouble::Silent;
    line.Connect();
    game::GameManager& hub = player.Hub();
    hub.Gamble().QueryGambleRanking({&hub, hub.gameManager_Obj, "RequestLeaderboardsSuccess"});
    player.WaitForBox();
    tour.Picture("trouble_backend");
}

}  // namespace drive
