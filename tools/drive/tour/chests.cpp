#include "drive/steps.h"
#include "drive/tour.h"

namespace drive {

void TourChests(Tour& tour) {
    Player& player = tour.player;
    Enter(player, game::CurrentScene::Chest);
    tour.Picture("chests", 1.2F);
    player.Tap("Chest_Close");
    tour.Picture("chests_opened", 1.2F);
    player.WaitFor(game::CurrentScene::Menu);

    player.Save().vipExpirationDate = player.Hub().Now() + record::kSecondsPerDay;
    Enter(player, game::CurrentScene::Chest);
    tour.Picture("chests_member", 1.2F);
}

}  // namespace drive
