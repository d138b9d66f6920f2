/*
 * Walks a new player through the guide: the rules offered before a first game, scrolling them, and
 * the buttons that lead to ways of earning. It starts from the menu that LobbyJourney reaches. The
 * rules open either on the way to a room or from the guide itself, and the first two tests tell
 * these apart by the words shown and by where the exit leads.
 */
#include "drive/store_steps.h"
#include "engine/graphics/text_mesh.h"
#include "engine/input/input.h"
#include "lobby_journey.h"

namespace drive {
namespace {

using game::CurrentScene;
using game::Page;

class GuideJourney : public LobbyJourney {
protected:
    void TapThrough(std::string_view button, CurrentScene screen = CurrentScene::Daily) {
        player.Tap(button);
        player.WaitFor(screen);
    }

    void ReadRulesBeforeRoomTwo() {
        TapThrough("btn_menu_Play", CurrentScene::Level);
        player.Tap("2/btn_Level");
        // Answer taps btn_pop_No by default, which in this box is the button that opens the rules.
        Answer("rules");
        player.WaitFor(CurrentScene::Daily);
    }

    // Gives the last section of the rules, which marks the end of the scroll. The rules must be
    // open, as at(0) throws when nothing is found.
    engine::TextMesh& LastRule() const {
        return FindActive(player.Engine(), "Finishing/Words/Body").at(0)->Require<engine::TextMesh>();
    }
};

TEST_F(GuideJourney, ANewcomerReadsTheRulesAndGoesOnToTheChosenRoom) {
    ReadRulesBeforeRoomTwo();
    EXPECT_TRUE(player.Shows("13 cards each"));
    EXPECT_TRUE(player.Shows("Start playing"));

    player.Tap("Rules/btn_Rules_Exit");
    player.WaitUntil("the deal",
                     [&] { return player.Hub().IsAt(CurrentScene::Gameplay, game::State::Playing); });
    EXPECT_EQ(player.Hub().currentLevel, 2);
    EXPECT_FALSE(player.Shows("How to play"));
}

TEST_F(GuideJourney, BackingOutOfTheRulesForgetsTheRoom) {
    ReadRulesBeforeRoomTwo();
    player.Back();
    player.WaitFor(CurrentScene::Daily);

    // Opened again from the guide, the rules say "Got it", and their exit returns to the guide
    // instead of dealing in room 2.
    TapThrough("btn_daily_All");
    EXPECT_TRUE(player.Shows("Got it"));
    TapThrough("Frame/btn_Rules_Exit");
    EXPECT_TRUE(player.CanTap("btn_daily_Coin"));
}

TEST_F(GuideJourney, TheRulesScrollFromEndToEndByDragWheelAndBar) {
    const float windowFoot = -3.75F;
    for (const char* language : {game::kEnglish, game::kChinese}) {
        player.Hub().SetLanguage(language);
        Enter(player, CurrentScene::Daily, Page::All);
        // The end is out of sight at first, so the page is longer than its window and has to
        // scroll.
        EXPECT_FALSE(LastRule().IsVisible()) << language;

        player.Drag({560, 140}, {560, 440});
        EXPECT_FALSE(player.Shows(player.Hub().texts.Other("HowToPlay"))) << language;
        // Turns much further than the page is long, so the scroll must stop at its end.
        player.Engine().GetInput().TurnWheel(-100);
        player.Wait(1);
        // The foot of the last rule must rest between -3.65 and -2.85, just above the window's
        // foot at -3.75.
        EXPECT_NEAR(LastRule().WorldBounds().y, windowFoot + 0.5F, 0.4F) << language;

        player.Drag("Rules/Track", {0, 200});
        EXPECT_TRUE(player.Shows(player.Hub().texts.Other("HowToPlay"))) << language;
    }
}

TEST_F(GuideJourney, EveryWayToEarnLeadsToItsScreen) {
    struct Way {
        Page page;
        const char* button;
        CurrentScene screen;
    };
    for (const Way& way : {Way{Page::Coin, "btn_GoToChest", CurrentScene::Chest},
                           Way{Page::Coin, "btn_GoToSignIn", CurrentScene::SignIn},
                           Way{Page::Coin, "btn_GoToExchange", CurrentScene::Purchase},
                           Way{Page::Coin, "btn_GoToQuest", CurrentScene::WIP},
                           Way{Page::Diamond, "btn_GoToPurchase", CurrentScene::Purchase},
                           Way{Page::Diamond, "btn_GoToAchievement", CurrentScene::WIP}}) {
        SCOPED_TRACE(way.button);
        // Opens the page anew for each button, because the tap before it left the guide.
        Enter(player, CurrentScene::Daily, way.page);
        ScrollTo(player, way.button);
        TapThrough(way.button, way.screen);
    }
}

}  // namespace
}  // namespace drive
