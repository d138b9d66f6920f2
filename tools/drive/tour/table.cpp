#include <fmt/core.h>

#include "drive/steps.h"
#include "drive/table_steps.h"
#include "drive/tour.h"

namespace drive {
namespace {

constexpr Deal kRichDeal{.south = "3a 4b 5c 6d 7a 9a 9b 9c Jb Jd Qc Kd Ab",
                         .east = "3b 4c 5a 6a 7b 8a 8b Ta Ja Qa Ka Aa 2a",
                         .north = "3c 4a 5b 6b 7c 8c 9d Tb Jc Qb Kb Ac 2b",
                         .west = "3d 4d 5d 6c 7d 8d Tc Td Qd Kc Ad 2c 2d"};

/// Deals again in place of the round under way.
void Redeal(Player& player, const Deal& deal) {
    Arrange(player, deal);
    player.Hub().SwitchTo(game::CurrentScene::Gameplay);
    player.Step();
}

void PictureARound(Tour& tour) {
    Player& player = tour.player;
    Redeal(player, kRichDeal);
    tour.Picture("table_deal", 0.55F);
    WaitForTurn(player);
    tour.Picture("table_opening");
    player.Tap("btn_Straight");
    tour.Picture("table_raised");
    player.Tap("Middle/btn_Play");
    tour.Picture("table_straight", 0.7F);
    WaitForTurn(player);
    tour.Picture("table_turn");
    player.Tap("btn_Setting");
    tour.Picture("table_settings");
    player.Tap("btn_Exit");
    player.Wait(1);
}

void PictureShows(Tour& tour) {
    Player& player = tour.player;
    Redeal(player, {.south = "3a 3b 3c 3d 4a 4b 5a 6a 7a Td Kc", .east = "5d", .north = "5b", .west = "5c"});
    WaitForTurn(player);
    player.Tap("btn_Foak");
    tour.Picture("table_combinations");
    player.Tap("Middle/btn_Play");
    tour.Picture("table_four_of_a_kind", 0.55F);

    Redeal(player, {.south = "3a 4a 9b Td Kc", .east = "2d 5a", .north = "5b 6a 7a", .west = "5c"});
    PlayCards(player, "3a");
    WaitForTurn(player);
    tour.Picture("table_no_hand");
    player.Tap("btn_Pass");
    tour.Picture("table_gone_out", 1.4F);

    Redeal(player, {.south = "3a Kc", .east = "4c 5d", .north = "5b 2d", .west = "6a 7a"});
    PlayCards(player, "3a");
    WaitForTurn(player);
    tour.Picture("table_last_cards");

    Redeal(player,
           {.south = "3a 4b 5c 6d 7a 8b 9c Td Ja Qb Kc Ad 2a", .east = "5a", .north = "5b", .west = "5d"});
    tour.Picture("table_dragon", 2);
}

void PictureRooms(Tour& tour) {
    Player& player = tour.player;
    for (const int room : {5, 8, 24, 64, 100, 163, 235}) {
        player.Hub().currentLevel = room;
        Table(player).ColorCheck();
        Table(player).currentBetCounts = room / 5;
        player.Hub().screens.gameOver->hasAddedBet = true;
        Redeal(player, kRichDeal);
        WaitForTurn(player);
        tour.Picture(fmt::format("table_room_{}", room));
    }
}

}  // namespace

void TourTable(Tour& tour) {
    SitDown(tour.player);
    PictureARound(tour);
    PictureShows(tour);
    PictureRooms(tour);
}

}  // namespace drive
