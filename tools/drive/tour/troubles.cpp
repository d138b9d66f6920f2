#include "app/game.h"
#include "drive/monkey/bad_line.h"
#include "drive/steps.h"
#include "drive/tour.h"
#include "vintrel/vintrel_gamble.h"

namespace drive {

void TourTroubles(Tour& tour) {
    Player& player = tour.player;
    player.Restart();
    tour.Picture("splash", 0.25F);
    ReachMenu(player);

    player.Game().Host().SetConduct({.offline = true});
    player.Tap("btn_menu_ChestPage");
    player.WaitForBox();
    tour.Picture("trouble_offline");
    ReachMenu(player);

    player.Game().Host().SetConduct({});
    BadLine line(player, 1);
    line.trouble = Trouble::Silent;
    line.Connect();
    game::GameManager& hub = player.Hub();
    hub.Gamble().QueryGambleRanking({&hub, hub.gameManager_Obj, "RequestLeaderboardsSuccess"});
    player.WaitForBox();
    tour.Picture("trouble_backend");
}

}  // namespace drive
