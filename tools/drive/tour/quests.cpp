#include "drive/steps.h"
#include "drive/tour.h"

namespace drive {

using game::CurrentScene;
using game::Page;

void TourQuests(Tour& tour) {
    Player& player = tour.player;
    record::GameSave& save = player.Save();
    save.Daily_Played = 10;
    save.Daily_Played_Level = 4;
    save.Daily_Lost_Level = 2;
    save.Daily_Win_Level = 1;
    save.Achievement_Coin = 1e300;
    save.Achievement_Coin_Level = 8;
    save.Achievement_Add = 640;
    save.Achievement_Add_Level = 9;
    save.Achievement_LastIsStraight = 72;
    save.Achievement_LastIsStraight_Level = 5;

    player.Tap("btn_menu_QuestPage");
    tour.Picture("quests", 1);
    Enter(player, CurrentScene::Quest, Page::Daily);
    tour.Picture("quests_daily");
    player.Tap("2/btn_GetReward");
    tour.Picture("quests_reward");
    player.Tap("btn_pop_No");

    Enter(player, CurrentScene::Quest, Page::Achievement);
    constexpr int kScreenfuls = 5;
    for (int part = 0; part < kScreenfuls; ++part) {
        PlaceList(player, -15.0F * static_cast<float>(part));
        tour.Picture("quests_achievements_" + std::to_string(part + 1), 0);
    }
}

}  // namespace drive
