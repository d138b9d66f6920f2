#include "drive/steps.h"
#include "drive/tour.h"

namespace drive {

using game::CurrentScene;

void TourPersonal(Tour& tour) {
    Player& player = tour.player;
    player.Tap("btn_menuPersonal_Personal");
    tour.Picture("personal", 1);

    record::GameSave& save = player.Save();
    const record::Timestamp now = player.Hub().Now();
    save.PlayerName = "WWWWWWWWWWWWWWW";
    save.CurrentAvatarFrame = save.avatarFrames.back().id;
    save.Currency = 1e300;
    save.CurrentTitleLevel = 57;
    save.CurrentTitleLevelExp = 3500;
    save.Achievement_Played = 123'456;
    save.Achievement_Win = 54'321;
    save.removeAds = record::kForGood;
    save.expDoubleTime = now + 50'000;
    save.vipExpirationDate = now + 26 * record::kSecondsPerDay;
    Enter(player, CurrentScene::Personal);
    tour.Picture("personal_veteran");
}

}  // namespace drive
