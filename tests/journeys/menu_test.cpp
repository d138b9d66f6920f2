/*
 * Plays the menu as a player would, tapping buttons by name and then reading the hub, the save and
 * the engine. The fixture's constructor answers the opening box and waits for the menu, so each
 * test starts there. Open pairs a tap with a wait for the screen it leads to, and Restart starts
 * the game anew and waits for the menu, which shows what was stored and what lived in memory.
 * Balances are written straight into the save.
 */
#include <gtest/gtest.h>

#include "drive/player.h"
#include "drive/steps.h"
#include "engine/scene/world.h"

namespace drive {
namespace {

using game::CurrentScene;

/// A new player on the menu, who has declined the welcome offer.
class MenuJourney : public testing::Test {
protected:
    MenuJourney() {
        player.WaitForBox();
        player.Tap("btn_pop_No");
        player.WaitFor(CurrentScene::Menu);
    }

    void Open(std::string_view button, CurrentScene screen) {
        player.Tap(button);
        player.WaitFor(screen);
    }

    void Restart() {
        player.Restart();
        player.WaitFor(CurrentScene::Menu);
    }

    Player player;
};

// Declining leads to the Daily page instead of the game, while the chosen room, 2, is remembered.
// After the restart the same tap goes straight to Gameplay, so the fact that the question was put
// has to be stored.
TEST_F(MenuJourney, ANewPlayerIsAskedAboutTheRulesOnlyOnce) {
    EXPECT_TRUE(player.Shows("30,000"));
    Open("btn_menu_Play", CurrentScene::Level);
    player.Tap("2/btn_Level");
    EXPECT_TRUE(player.Shows("Do you know the rules of Pomquill?"));
    player.Tap("btn_pop_No");
    EXPECT_EQ(player.Hub().destinationScene, CurrentScene::Daily);
    EXPECT_EQ(player.Hub().currentDailyPage, game::Page::All);
    EXPECT_TRUE(player.Hub().enteredFromLevel);
    EXPECT_EQ(player.Hub().currentLevel, 2);

    Restart();
    Open("btn_menu_Play", CurrentScene::Level);
    player.Tap("2/btn_Level");
    EXPECT_EQ(player.Hub().destinationScene, CurrentScene::Gameplay);
    EXPECT_EQ(player.Hub().currentLevel, 2);
}

TEST_F(MenuJourney, ASeatInAnyRoomTakesFiveThousandCoins) {
    Open("btn_menu_Play", CurrentScene::Level);
    // One hundredth below the price is refused and exactly 5000 is accepted below, so the bound is
    // inclusive.
    player.Save().Currency = 4999.99;
    player.Tap("1/btn_Level");
    EXPECT_TRUE(player.Shows("enough coins"));
    player.Tap("btn_pop_No");

    player.Save().Currency = 5000;
    player.Tap("2/btn_Level");
    // This player has not met the rules question yet, so a box still stands between the tap and
    // the game.
    player.Tap("btn_pop_Yes");
    EXPECT_EQ(player.Hub().destinationScene, CurrentScene::Gameplay);
}

TEST_F(MenuJourney, SettingsShowAtOnceAndLastThroughARestart) {
    Open("btn_menuPersonal_Home", CurrentScene::Setting);
    // Two taps step the music from its first setting to off and then to low, with no wait before
    // the caption is read.
    for (const char* caption : {"Music: off", "Music: low"}) {
        player.Tap("btn_Music");
        EXPECT_TRUE(player.Shows(caption));
    }
    // The language comes last, since from then on the captions are Chinese. One tap turns the
    // effects off and two leave the speed at slow, which is what the captions after the restart
    // must say.
    for (const char* button : {"btn_Effect", "btn_Speed", "btn_Speed", "btn_ZH_TW"}) player.Tap(button);
    EXPECT_TRUE(player.Shows("設定"));
    Open("btn_Exit", CurrentScene::Menu);
    EXPECT_TRUE(player.Shows("排行榜"));

    Restart();
    Open("btn_menuPersonal_Home", CurrentScene::Setting);
    for (const char* caption : {"音樂：小", "音效：關", "速度：慢"})
        EXPECT_TRUE(player.Shows(caption)) << caption;
    // The caption alone would not prove that the stored setting reached the sound: low is a
    // quarter of full volume.
    EXPECT_EQ(player.Hub().sounds.LobbyMusic().Volume(), 0.25F);
}

TEST_F(MenuJourney, TheQuitBoxStaysShowsTheOffersOrSavesAndQuits) {
    player.Back();
    player.Tap("btn_pop_No");
    player.Back();
    player.Tap("btn_pop_Yes");
    // The panel covers the menu, so the Play button going dead is the sign that it is up. The next
    // Back has to close the panel without asking to quit, since the test goes on from the menu.
    player.WaitUntil("the host's panel", [&] { return !player.CanTap("btn_menu_Play"); });
    player.Back();
    EXPECT_FALSE(player.Engine().QuitRequested());

    // Written in memory alone, so finding 77 after the restart shows that leaving saved the game.
    player.Save().Diamond = 77;
    Open("btn_menuPersonal_Home", CurrentScene::Setting);
    player.Tap("btn_Home");
    player.Tap("btn_pop_Leave");
    EXPECT_TRUE(player.Engine().QuitRequested());
    Restart();
    EXPECT_EQ(player.Save().Diamond, 77);
}

TEST_F(MenuJourney, UnopenedFeaturesSaySoAndTheMenuComesToRest) {
    for (const char* button : {"btn_menu_TitlePage", "btn_menu_FriendsPage", "btn_menuPersonal_Title"}) {
        Open(button, CurrentScene::WIP);
        EXPECT_FALSE(player.CanTap("btn_menu_Play"));
        Open("btn_WIP_Exit", CurrentScene::Menu);
        EXPECT_FALSE(player.Shows("Coming soon"));
    }
    // The first second lets movement from the last change of screen die down. An idle menu that
    // kept altering the world would raise the revision during the two seconds after it.
    player.Wait(1);
    const auto revision = player.Engine().GetWorld().Revision();
    player.Wait(2);
    EXPECT_EQ(player.Engine().GetWorld().Revision(), revision);
}

}  // namespace
}  // namespace drive
