/*
 * Looks at the menu as the player sees it: badge numbers, room buttons and shortened names. Most
 * tests change the save or the clock directly, which draws nothing by itself, and then bring about
 * a refresh by calling UpdateIcons, opening a screen or restarting.
 */
#include "engine/graphics/text_mesh.h"
#include "flow/flow_fixture.h"
#include "game/hub/progress.h"
#include "game/lobby/menu/top_bar.h"
#include "record/rooms.h"

namespace game {
namespace {

using MenuTest = FlowTest;

TEST(ShortName, CutsAfterTenWholeCharacters) {
    EXPECT_EQ(ShortName("Marguerite"), "Marguerite");
    EXPECT_EQ(ShortName("Marguerites"), "Marguerite...");
    // Length is counted in characters, not bytes: each of these takes three bytes, and the
    // eleventh is cut. A broken sequence, as in the next case, becomes the replacement character.
    EXPECT_EQ(ShortName("一二三四五六七八九十百"), "一二三四五六七八九十...");
    EXPECT_EQ(ShortName("a\xE4"), "a\uFFFD");
}

TEST_F(MenuTest, TheChestBadgeCountsTheVipChestForMembersOnly) {
    const auto& number = drive::FindActive(player.Engine(), "btn_menu_ChestPage/Badge/Number")
                             .at(0)
                             ->Require<engine::TextMesh>();
    EXPECT_EQ(number.Text(), "1");
    Hub().isVIP = true;
    Hub().screens.menu->UpdateIcons();
    EXPECT_EQ(number.Text(), "2");
}

TEST_F(MenuTest, ANewDayClearsTheDailyCounters) {
    player.Save().Daily_Played = 3;
    // A refresh on the same day must leave the counter alone; only the moved clock makes the next
    // one clear it.
    Hub().screens.menu->UpdateIcons();
    EXPECT_EQ(player.Save().Daily_Played, 3);

    player.Clock().Advance(record::kSecondsPerDay);
    Hub().screens.menu->UpdateIcons();
    EXPECT_EQ(player.Save().Daily_Played, 0);

    // A game that ends in the first moment of a day counts for that day, before any screen has looked.
    player.Save().Daily_Played = 3;
    player.Clock().Advance(record::kSecondsPerDay);
    // No refresh comes between the clock and the report, so the report itself must start the new
    // day: 3 is cleared and 1 added, which gives 1 and not 4.
    ReportProgress(Hub(), Achievement::Played, 1);
    EXPECT_EQ(player.Save().Daily_Played, 1);
    EXPECT_EQ(player.Save().dailyTime, record::LocalMidnight(Hub().Now()));
}

TEST_F(MenuTest, TheRoomScreenShowsThePlayersRoomAndItsNeighbours) {
    // 4,000 coins give room 1, which has no room below it, and 60,000 give room 2 with one on each
    // side. The condition of room 280 gives the last room, with none above.
    const std::pair<double, std::vector<std::string>> cases[] = {
        {4000, {"1", "2"}}, {60'000, {"1", "2", "3"}}, {record::Room(280).condition, {"279", "280"}}};
    for (const auto& [coins, rooms] : cases) {
        player.Save().Currency = coins;
        player.Tap("btn_menu_Play");
        player.WaitFor(CurrentScene::Level);
        std::vector<std::string> shown;
        // The buttons all share one name; the room's number is the name of the parent.
        for (const engine::Object* button : drive::FindActive(player.Engine(), "btn_Level"))
            shown.push_back(button->Parent()->Name());
        EXPECT_THAT(shown, testing::UnorderedElementsAreArray(rooms));
        EXPECT_TRUE(player.Shows("Room " + rooms.back()));
        player.Tap("btn_Back");
        player.WaitFor(CurrentScene::Menu);
    }
}

TEST_F(MenuTest, TheQuestBadgeIsCountedAtTheStartAndWhenTheQuestScreenCloses) {
    const auto badge = [&] {
        const auto numbers = drive::FindActive(player.Engine(), "btn_menu_QuestPage/Badge/Number");
        return numbers.at(0)->Require<engine::TextMesh>().Text();
    };
    EXPECT_EQ(badge(), "1") << "today's sign-in";

    // Written straight into the save, so the badge learns of it only when the quest screen closes.
    // However high the count, it adds just one to the badge.
    player.Save().Achievement_Played = 1'000'000;
    player.Tap("btn_menu_QuestPage");
    player.WaitFor(CurrentScene::Quest);
    player.Back();
    player.WaitFor(CurrentScene::Menu);
    EXPECT_EQ(badge(), "2");

    // Without this the count set above might not survive the restart, and the badge is counted
    // afresh from the save at the start.
    Hub().SaveGame();
    RestartToMenu();
    EXPECT_EQ(badge(), "2");
}

}  // namespace
}  // namespace game
