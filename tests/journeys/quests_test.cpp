/*
 * Claims quest rewards and checks what the cards and the menu's badge show. Each quest has a
 * counter of what was done and a level of what was claimed; the tests write these into the save,
 * open the page and read the texts and sprites of its cards. Claim leaves the page ready for the
 * next claim, and AfterRestart gives the save as it was stored.
 */
#include "drive/store_steps.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/text_mesh.h"
#include "lobby_journey.h"

namespace drive {
namespace {

using game::CurrentScene;
using game::Page;

class QuestJourney : public LobbyJourney {
protected:
    void Claim(const std::string& card, std::string_view notice) {
        // Cards are named by their number and may lie outside the visible part of the list, so the
        // list is scrolled first. Waiting for the Quest screen at the end lets claims follow one
        // another.
        ScrollAndTap(player, card + "/btn_GetReward");
        Answer(notice);
        player.WaitFor(CurrentScene::Quest);
    }

    /// The text of the active object at `path`, or "" when there is none.
    std::string TextAt(std::string_view path) const {
        const auto found = FindActive(player.Engine(), path);
        return found.empty() ? "" : found.front()->Require<engine::TextMesh>().Text();
    }

    /// The sprites of the first card's stars, or of its crown.
    std::vector<std::string> Level() const {
        std::vector<std::string> sprites;
        // Inactive marks are passed over, so a card with stars gives three names from left to
        // right and a card with a crown gives one.
        for (const char* path : {"1/Stars/Star_1", "1/Stars/Star_2", "1/Stars/Star_3", "1/Crown"}) {
            for (engine::Object* mark : FindActive(player.Engine(), path)) {
                sprites.push_back(mark->Require<engine::SpriteRenderer>().SpriteName());
            }
        }
        return sprites;
    }
};

TEST_F(QuestJourney, ADailyQuestPaysEachOfItsFourRewardsOnce) {
    // Ten games satisfy all four levels at once, so they can be claimed in a row: 500 + 1000 +
    // 2000 = 3500 coins, then 2 diamonds. The second card has its own counter and stays at 0/1.
    player.Save().Daily_Played = 10;
    Enter(player, CurrentScene::Quest, Page::Daily);
    EXPECT_EQ(TextAt("2/Exp/Number"), "0/1");
    EXPECT_FALSE(player.CanTap("2/btn_GetReward"));

    for (const char* notice : {"500 coins", "1000 coins", "2000 coins", "2 diamonds"}) Claim("1", notice);
    EXPECT_FALSE(player.CanTap("1/btn_GetReward"));
    EXPECT_THAT(Level(), testing::ElementsAre("Quest_Crown"));

    const record::GameSave& save = AfterRestart();
    EXPECT_EQ(save.Currency, record::kStartingCoins + 3500);
    EXPECT_EQ(save.Diamond, 2);
    EXPECT_EQ(save.Daily_Played_Level, 4);
}

TEST_F(QuestJourney, TheLastAchievementPaysDiamondsUpToTheLevelReached) {
    // A counter of 2 bears out two levels, paying 1 + 2 = 3 diamonds. The card then shows 2/3, the
    // way to the third.
    player.Save().Achievement_LastIsFlush = 2;
    Enter(player, CurrentScene::Quest, Page::Achievement);
    Claim("14", "a diamond");
    Claim("14", "2 diamonds");
    EXPECT_EQ(TextAt("14/Exp/Number"), "2/3");

    const record::GameSave& save = AfterRestart();
    EXPECT_EQ(save.Diamond, 3);
    EXPECT_EQ(save.Achievement_LastIsFlush_Level, 2);
}

TEST_F(QuestJourney, StarsShowTheLevelsClaimed) {
    // The number of games and of levels claimed go into the save; the sprites and the reward on
    // offer are what the card must show for them.
    struct Case {
        int played;
        int claimed;
        std::vector<std::string> level;
        const char* reward;
    };
    const std::string off = "icon_star_off";
    const std::string blue = "Quest_Star_Blue";
    // Stars fill three to a colour: 3 claimed light all of the first, 4 light one green, 8 light
    // two blue. The last two rows have 9 claimed and differ by one game: 9999 shows the crown,
    // 10000 three blue stars.
    for (const Case& row :
         {Case{500, 0, {off, off, off}, "1"}, Case{500, 3, {"Quest_Star", "Quest_Star", "Quest_Star"}, "4"},
          Case{500, 4, {"Quest_Star_Green", off, off}, "5"}, Case{9999, 8, {blue, blue, off}, "75"},
          Case{9999, 9, {"Quest_Crown"}, "100"}, Case{10000, 9, {blue, blue, blue}, "100"}}) {
        player.Save().Achievement_Played = row.played;
        player.Save().Achievement_Played_Level = row.claimed;
        Enter(player, CurrentScene::Quest, Page::Achievement);
        EXPECT_EQ(Level(), row.level) << row.claimed;
        EXPECT_EQ(TextAt("1/Reward/Money"), row.reward);
    }
}

TEST_F(QuestJourney, AClaimedLevelThatTheCounterDoesNotBearOutIsLoweredAndSaved) {
    // Three games bear out two levels, so the 7 is lowered to 2 and, with both of those claimed,
    // there is nothing to take. The test does not save, so the page has to.
    player.Save().Daily_Played = 3;
    player.Save().Daily_Played_Level = 7;
    Enter(player, CurrentScene::Quest, Page::Daily);
    EXPECT_FALSE(player.CanTap("1/btn_GetReward"));
    EXPECT_EQ(AfterRestart().Daily_Played_Level, 2);
}

TEST_F(QuestJourney, TheBadgeCountsWaitingCardsAndTheSignInAndForgetsYesterday) {
    constexpr const char* kMenuBadge = "btn_menu_QuestPage/Badge/Number";
    // With no quest done yet, the 1 is the waiting sign-in.
    EXPECT_EQ(TextAt(kMenuBadge), "1");
    // Three games make one daily card and one achievement card ready, which with the sign-in gives
    // 3.
    player.Save().Daily_Played = player.Save().Achievement_Played = 3;
    player.Tap("btn_menu_QuestPage");
    player.WaitFor(CurrentScene::Quest);
    EXPECT_EQ(TextAt("btn_GoToSignIn/Badge/Number"), "!");
    ReachMenu(player);
    EXPECT_EQ(TextAt(kMenuBadge), "3");

    player.Clock().Advance(record::kSecondsPerDay);
    // Leaving the menu and coming back brings its badge up to date. The new day clears the daily
    // counter, so the achievement and the new sign-in remain.
    Enter(player, CurrentScene::WIP);
    ReachMenu(player);
    EXPECT_EQ(TextAt(kMenuBadge), "2");
}

}  // namespace
}  // namespace drive
