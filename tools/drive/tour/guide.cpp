#include "drive/steps.h"
#include "drive/tour.h"

namespace drive {

using game::CurrentScene;
using game::Page;

void TourGuide(Tour& tour) {
    Player& player = tour.player;
    player.Tap("btn_menu_Daily");
    tour.Picture("guide", 1);

    player.Tap("btn_daily_All");
    player.WaitFor(CurrentScene::Daily);
    constexpr int kScreenfuls = 7;
    for (int part = 0; part < kScreenfuls; ++part) {
        PlaceList(player, 6.0F * static_cast<float>(part));
        tour.Picture("guide_rules_" + std::to_string(part + 1), 0);
    }

    Enter(player, CurrentScene::Daily, Page::Coin);
    tour.Picture("guide_coins");
    Enter(player, CurrentScene::Daily, Page::Diamond);
    tour.Picture("guide_diamonds");
    PlaceList(player, -5);
    tour.Picture("guide_diamonds_end");
}

}  // namespace drive
