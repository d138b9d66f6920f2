#include "drive/steps.h"
#include "drive/tour.h"

namespace drive {

void TourMenu(Tour& tour) {
    Player& player = tour.player;
    tour.Picture("menu", 1);

    player.Back();
    tour.Picture("quit_box");
    player.Tap("btn_pop_No");

    player.Tap("btn_menuPersonal_Home");
    tour.Picture("settings");
    ReachMenu(player);

    player.Tap("btn_menu_TitlePage");
    tour.Picture("work_in_progress");
    ReachMenu(player);

    player.Tap("btn_menu_Play");
    tour.Picture("rooms");
    player.Tap("2/btn_Level");
    tour.Picture("rooms_tutorial");

    player.Save().Currency = 1200;
    ReachMenu(player);
    player.Tap("btn_menu_Play");
    tour.Picture("rooms_first");
    player.Tap("1/btn_Level");
    tour.Picture("rooms_too_few_coins");
}

}  // namespace drive
