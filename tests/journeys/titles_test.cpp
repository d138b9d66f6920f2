/*
 * Plays the title ladder and the coin upgrade through the game's own screens. A test plants a
 * balance in the save, enters the Titles scene, taps buttons and answers the boxes that open, then
 * reads the save or the screen. Where a purchase has to last, the save is read again through
 * AfterRestart. The balance has to be set before the scene is entered, so that it opens on those
 * figures.
 */
#include "lobby_journey.h"

namespace drive {
namespace {

using game::CurrentScene;
using game::Page;

class TitlesJourney : public LobbyJourney {
protected:
    // The title given is the one already held, so the next one for sale is title + 1.
    void OpenLadder(int title, double coins, int diamonds) {
        player.Save().CurrentTitle = title;
        player.Save().Currency = coins;
        player.Save().Diamond = diamonds;
        Enter(player, CurrentScene::Titles, Page::Titles);
    }

    // Rows are named by title number, which keeps the tap on one row's button although the buttons
    // share a name.
    void TapTitle(int title, std::string_view question, std::string_view answer) {
        player.Wait(1);
        player.Tap(std::to_string(title) + "/btn_TitleUpgrade");
        Answer(question, answer);
    }

    void OpenCoinUpgrade(double coins, int level) {
        player.Save().Currency = coins;
        player.Save().CurrencyLevel = level;
        Enter(player, CurrentScene::Titles, Page::MainUpgrade);
        player.Tap("btn_UpgradeCoin");
        player.WaitFor(CurrentScene::Titles);
    }
};

TEST_F(TitlesJourney, TitlesAreBoughtInOrderWithCoinsOrDiamonds) {
    OpenLadder(3, 100'000, 100);
    TapTitle(4, "100,000 coins", "btn_pop_No");
    EXPECT_EQ(player.Save().Currency, 100'000);
    // Exactly one button is active: only the next title can be bought, and refusing it leaves it
    // on sale.
    EXPECT_EQ(FindActive(player.Engine(), "btn_TitleUpgrade").size(), 1);

    TapTitle(4, "100,000 coins", "btn_pop_Yes");
    TapTitle(5, "100 diamonds", "btn_pop_Yes");
    EXPECT_TRUE(player.Shows("Win bonus 8%"));

    const record::GameSave& save = AfterRestart();
    EXPECT_EQ(save.CurrentTitle, 5);
    EXPECT_EQ(save.Currency, 0);
    EXPECT_EQ(save.Diamond, 0);
}

TEST_F(TitlesJourney, AShortageChargesNothingAndShowsHowToEarnWhatIsShort) {
    OpenLadder(3, 99'999, 99);
    TapTitle(4, "enough coins", "btn_pop_Yes");
    player.WaitFor(CurrentScene::Daily);
    EXPECT_TRUE(player.Shows("Getting coins"));
    EXPECT_EQ(player.Save().Currency, 99'999);

    // With 1e300 coins and 99 diamonds title 5 is still refused, as coins cannot stand in for
    // diamonds.
    OpenLadder(4, 1e300, 99);
    TapTitle(5, "enough diamonds", "btn_pop_Yes");
    player.WaitFor(CurrentScene::Daily);
    EXPECT_TRUE(player.Shows("Getting diamonds"));
    EXPECT_EQ(player.Save().CurrentTitle, 4);
    EXPECT_EQ(player.Save().Diamond, 99);
}

TEST_F(TitlesJourney, YesLooksAtTheBalanceAgain) {
    OpenLadder(3, 100'000, 100);
    player.Wait(1);
    player.Tap("4/btn_TitleUpgrade");
    player.WaitForBox();
    // The balance drops while the box is open, so a check made only when the box opened would sell
    // title 4 for 5 coins.
    player.Save().Currency = 5;
    player.Tap("btn_pop_Yes");
    Answer("enough coins");
    EXPECT_EQ(player.Save().CurrentTitle, 3);
    EXPECT_EQ(player.Save().Currency, 5);
}

TEST_F(TitlesJourney, NothingIsForSaleAfterTheLastTitle) {
    OpenLadder(34, 0, 8000);
    TapTitle(35, "8,000 diamonds", "btn_pop_Yes");
    player.Wait(1);
    EXPECT_TRUE(player.Shows("Dragon"));
    EXPECT_THAT(FindActive(player.Engine(), "btn_TitleUpgrade"), testing::IsEmpty());
    EXPECT_EQ(AfterRestart().CurrentTitle, 35);
}

TEST_F(TitlesJourney, ABillionCoinsBuyTheNextCoinLevel) {
    OpenCoinUpgrade(1'234'567'890, 3);
    player.Tap("btn_UpgradeConfirm");
    Answer("level 4", "btn_pop_Yes");
    Answer("new level");
    EXPECT_TRUE(player.Shows("12,346"));

    const record::GameSave& save = AfterRestart();
    EXPECT_EQ(save.CurrencyLevel, 4);
    // The upgrade divides the balance by 100,000: 1,234,567,890 becomes 12,345.6789. The screen
    // rounds that to 12,346 but the save keeps the fraction.
    EXPECT_DOUBLE_EQ(save.Currency, 12'345.6789);
}

TEST_F(TitlesJourney, TheCoinUpgradeIsRefusedBelowABillionAndAtTheTopLevel) {
    OpenCoinUpgrade(999'999'999, 3);
    player.Tap("btn_UpgradeConfirm");
    Answer("You need");
    EXPECT_EQ(player.Save().CurrencyLevel, 3);
    EXPECT_EQ(player.Save().Currency, 999'999'999);

    // The balance is far above the price, so only level 9 can be what closes the upgrade.
    OpenCoinUpgrade(1e300, 9);
    EXPECT_TRUE(player.Shows("highest level"));
    EXPECT_FALSE(player.CanTap("btn_UpgradeConfirm"));
}

TEST_F(TitlesJourney, LeavingDuringTheCelebrationKeepsTheUpgrade) {
    OpenCoinUpgrade(1e9, 1);
    player.Tap("btn_UpgradeConfirm");
    Answer("level 2", "btn_pop_Yes");
    // Goes back without answering the "new level" box, so the purchase must not depend on that
    // answer.
    player.Back();
    player.WaitFor(CurrentScene::Titles);
    EXPECT_TRUE(player.CanTap("btn_UpgradeTitle"));
    EXPECT_EQ(AfterRestart().CurrencyLevel, 2);
}

}  // namespace
}  // namespace drive
