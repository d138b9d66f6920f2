#include "drive/game_over_steps.h"
#include "drive/tour.h"
#include "record/rooms.h"

namespace drive {
namespace {

using game::Answer;

constexpr int kRoom = 2;

/// The player goes out at once with a full house, and leaves the others with every sort of factor.
constexpr Deal kRichWin{.south = "3a 3b 3c 2a 2b",
                        .east = "4a 5a 6a 7a 8a 9b 9c Tb Jc Qb Kd Ac 2c",
                        .north = "4b 5c Jd Qc",
                        .west = "6b 6c 7d Ka Kb Kc Ad 2d"};

void PictureAndAnswer(Tour& tour, std::string_view name, Answer answer) {
    tour.player.WaitForBox();
    tour.Picture(name);
    AnswerBox(tour.player, answer);
}

void PictureEnding(Tour& tour, const std::string& name) {
    WaitForBanner(tour.player);
    tour.Picture("game_over_" + name);
    ReadSheet(tour.player);
    tour.Picture("game_over_sheet_" + name);
    tour.player.Tap("btn_Next");
    PictureAndAnswer(tour, "game_over_offer_" + name, Answer::No);
}

}  // namespace

void TourGameOver(Tour& tour) {
    Player& player = tour.player;
    player.Save().CurrentTitle = 3;
    player.Save().Currency = 480'000;
    Arrange(player, kRichWin);
    SitDown(player, kRoom);
    Table(player).SeatAt(rules::HandOrder::East).currency = 96'000;
    PlayCards(player, kRichWin.south);
    PictureEnding(tour, "win");
    PictureAndAnswer(tour, "game_over_bankrupt", Answer::No);
    PictureAndAnswer(tour, "game_over_next_room", Answer::No);
    Arrange(player, kQuickWin);
    PictureAndAnswer(tour, "game_over_new_opponents", Answer::Yes);

    WaitForDeal(player);
    for (const auto seat : rules::kComputerSeats)
        Table(player).SeatAt(seat).currency += record::Room(kRoom).condition;
    FinishGame(player);
    Arrange(player, kQuickLoss);
    PictureAndAnswer(tour, "game_over_raise", Answer::Yes);

    WaitForDeal(player);
    player.Save().Currency = record::Room(kRoom).condition;
    PictureEnding(tour, "loss");
    PictureAndAnswer(tour, "game_over_broke", Answer::No);
}

}  // namespace drive
