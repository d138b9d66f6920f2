#include "drive/tour.h"

namespace drive {

void TourSignIn(Tour& tour) {
    Player& player = tour.player;
    for (int day = 1; day <= 3; ++day) {
        player.Tap("btn_SignIn");
        player.WaitFor(game::CurrentScene::SignIn);
        if (day == 3) tour.Picture("sign_in");
        player.Tap("btn_On");
        if (day == 3) tour.Picture("sign_in_claimed");
        player.WaitFor(game::CurrentScene::Menu);
        player.Clock().Advance(record::kSecondsPerDay);
    }
}

}  // namespace drive
