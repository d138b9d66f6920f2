#include "drive/steps.h"
#include "drive/tour.h"
#include "game/hub/screens.h"

namespace drive {

using game::CurrentScene;
using game::Page;

namespace {

void TourLadder(Tour& tour) {
    Player& player = tour.player;
    Enter(player, CurrentScene::Titles, Page::Titles);
    tour.Picture("titles_ladder");
    tour.PictureBox("btn_TitleUpgrade", "titles_buy_with_coins");

    player.Save().CurrentTitle = 19;
    Enter(player, CurrentScene::Titles, Page::Titles);
    tour.Picture("titles_ladder_middle");
    tour.PictureBox("btn_TitleUpgrade", "titles_too_few_diamonds");

    player.Save().CurrentTitle = 34;
    player.Save().Diamond = 9000;
    Enter(player, CurrentScene::Titles, Page::Titles);
    tour.Picture("titles_ladder_top");
    tour.PictureBox("btn_TitleUpgrade", "titles_buy_with_diamonds");
}

void TourCoinUpgrade(Tour& tour) {
    Player& player = tour.player;
    const auto enterWith = [&](double coins, int level) {
        player.Save().Currency = coins;
        player.Save().CurrencyLevel = level;
        player.Hub().screens.menu->UpdateCurrency(false, false);
        Enter(player, CurrentScene::Titles, Page::CoinUpgrade);
    };
    enterWith(284'500, 1);
    tour.Picture("coin_upgrade_short");
    tour.PictureBox("btn_UpgradeConfirm", "coin_upgrade_refused");

    enterWith(912'345'678'901'234, 3);
    tour.Picture("coin_upgrade", 1.2F);
    player.Tap("btn_UpgradeConfirm");
    tour.Picture("coin_upgrade_question");
    player.Tap("btn_pop_Yes");
    tour.Picture("coin_upgrade_success");
    tour.Picture("coin_upgrade_done", 1.5F);
    player.Tap("btn_pop_No");

    enterWith(1e300, record::kTopCoinLevel);
    tour.Picture("coin_upgrade_top");
}

}  // namespace

void TourTitles(Tour& tour) {
    Enter(tour.player, CurrentScene::Titles, Page::MainUpgrade);
    tour.Picture("titles");
    TourLadder(tour);
    TourCoinUpgrade(tour);
}

}  // namespace drive
