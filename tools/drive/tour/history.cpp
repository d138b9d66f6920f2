#include "drive/steps.h"
#include "drive/tour.h"

namespace drive {

void TourHistory(Tour& tour) {
    Player& player = tour.player;
    for (const char* picture : {"history", "history_empty"}) {
        player.Tap("btn_menuPersonal_Home");
        player.WaitFor(game::CurrentScene::Setting);
        player.Tap("btn_History");
        tour.Picture(picture, 1.5F);
        ReachMenu(player);
        player.Hub().historyData.clear();
    }
}

}  // namespace drive
