/*
 * Plays through the two offers that pay coins for watching an advertisement: the welcome offer on
 * the menu and the reward after a game. Each test drives a real player through FlowTest, and
 * WatchToTheEnd recognises the payment by a change in the balance. Balances are checked after a
 * restart, so they come from the save.
 */
#include "game/hub/advertisements.h"

#include "app/game.h"
#include "flow/flow_fixture.h"
#include "game/hub/progress.h"
#include "record/currencies.h"

namespace game {
namespace {

class AdvertisementsTest : public FlowTest {
protected:
    /// Makes the player new to the welcome offer, on a menu that has just been entered.
    void ReenterMenu() {
        // The fixture marks the offer as already made; clearing the mark makes it due again.
        player.Save().HasAskDoubleCoin = false;
        Hub().SwitchTo(CurrentScene::Menu);
        player.WaitFor(CurrentScene::Menu);
    }

    void WatchToTheEnd() {
        player.WaitUntil("the advertisement", [&] { return player.Game().Host().ShowsPanel(); });
        // Read while the advertisement is still showing; taken after the payment, it would leave
        // the next wait without a change to see.
        const double before = player.Save().Currency;
        player.WaitUntil("its reward", [&] { return player.Save().Currency != before; });
    }
};

TEST_F(AdvertisementsTest, TheWelcomeOfferWaitsForAQuietMenuAndPaysOnce) {
    ReenterMenu();
    OpenQuitBox(Hub());
    player.Wait(1.5F);
    // The quit box is still open, so the offer must not have been made yet.
    EXPECT_FALSE(player.Save().HasAskDoubleCoin);

    player.Back();
    player.WaitForBox();
    EXPECT_THAT(Reply(Answer::Yes), testing::HasSubstr("Welcome!"));
    WatchToTheEnd();

    RestartToMenu();
    player.Wait(1.5F);
    EXPECT_TRUE(player.Listens(CurrentScene::Menu));
    // The 30,000 of a new player and one payment of 30,000; a second would show as 90,000.
    EXPECT_EQ(player.Save().Currency, 60000);
}

TEST_F(AdvertisementsTest, TheWelcomeOfferSparesOtherPagesAndThoseWhoHavePlayed) {
    StandIn(CurrentScene::Level);
    ReenterMenu();
    Hub().SceneTransition(CurrentScene::Level);
    player.Wait(1.5F);
    EXPECT_TRUE(player.Listens(CurrentScene::Level));

    // HasAskDoubleCoin is cleared again below, so only the recorded game can hold the offer back.
    ReportHistory(Hub(), true, 100);
    ReenterMenu();
    player.Wait(1.5F);
    EXPECT_TRUE(player.Listens(CurrentScene::Menu));
}

struct StandInResult final : GameOverScreen {
    StandInResult(GameManager& hub, double score) : GameOverScreen(hub), score(score) {}

    void PreGameOver() override {}
    double PlayerScore() const override { return score; }
    double PricePerCard() const override { return 0; }
    void UpdatePlayerCoin() override {}
    void HideGem() override {}

    double score;
};

TEST_F(AdvertisementsTest, TheRewardAfterAGameIsClampedAndSaved) {
    // The balance carries over from case to case, so their order matters: 30,000 + 24,000 =
    // 54,000, then 54,000 + 4,000 = 58,000. The last score would pass the limit and stops at it.
    const std::pair<double, double> cases[] = {{12000, 54000}, {-8000, 58000}, {9e299, record::kCoinLimit}};
    for (const auto& [score, coins] : cases) {
        Hub().gameManager_Obj->Add<StandInResult>(Hub(), score);
        ConfirmShowAd(Hub());
        WatchToTheEnd();
        RestartToMenu();
        EXPECT_EQ(player.Save().Currency, coins);
    }
}

}  // namespace
}  // namespace game
