#include "drive/crowd.h"
#include "drive/steps.h"
#include "drive/tour.h"
#include "vintrel/vintrel.h"
#include "vintrel/vintrel_gamble.h"

namespace drive {

using game::CurrentScene;

void TourRankings(Tour& tour) {
    Player& player = tour.player;
    player.Hub().Backend().UploadUserName(player.Save().PlayerName, {}, "", "");
    player.Tap("btn_menu_LeaderboardsPage");
    tour.Picture("rankings_alone");
    ReachMenu(player);

    for (int number = 0; number < 24; ++number) Join(player, Regular(number));
    Join(player, {.name = "WWWWWWWWWWWWWWW",
                  .coins = 1e300,
                  .diamonds = 3,
                  .played = 2'000'000'000,
                  .won = 12,
                  .level = 99});
    player.Tap("btn_menu_LeaderboardsPage");
    tour.Picture("rankings_coins");
    player.Tap("1/btn_Leaderboard_Opponent");
    tour.Picture("rankings_card_extremes");
    player.Tap("btn_leaderboard_Info");
    tour.Picture("rankings_player_extremes");
    player.Back();

    player.Tap("btn_Diamond");
    tour.Picture("rankings_diamonds");
    player.Tap("btn_Played");
    player.Drag("4/btn_Leaderboard_Opponent", {0, 240});
    tour.Picture("rankings_games", 1.5F);
    player.Tap("btn_Won");
    player.Tap("4/btn_Leaderboard_Opponent");
    tour.Picture("rankings_wins_card");
    player.Tap("btn_leaderboard_Info");
    tour.Picture("rankings_player");
}

void TourFriends(Tour& tour) {
    Player& player = tour.player;
    Enter(player, CurrentScene::Friend);
    tour.Picture("friends_none");
    player.Tap("Input_Code");
    player.Type("oooooo");
    tour.Picture("friends_code_typed");
    player.Tap("btn_Confirm");
    tour.Picture("friends_code_refused");
    ReachMenu(player);

    for (int number = 0; number < 11; ++number)
        Join(player, Regular(number), player.Hub().Gamble().GetInviteCode());
    Enter(player, CurrentScene::Friend);
    tour.Picture("friends");
    player.Tap("btn_RetrieveExtra");
    tour.Picture("friends_reward");
    player.Tap("btn_pop_No");
    player.Tap("3/btn_Opponent");
    tour.Picture("friends_card");
    player.Tap("btn_friend_Info");
    tour.Picture("friends_player");
}

}  // namespace drive
