#include <filesystem>

#include "drive/monkey/bad_line.h"
#include "lobby_journey.h"
#include "vintrel/vintrel.h"
#include "vintrel/vintrel_gamble.h"

namespace drive {
namespace {

using game::CurrentScene;

class ChestJourney : public LobbyJourney {
protected:
    void OpenPage() {
        player.Tap("btn_menu_ChestPage");
        player.WaitFor(CurrentScene::Chest);
    }

    /// Opens the normal chest while `line` swallows the server's answer.
    void OpenUnheard(BadLine& line) {
        OpenPage();
        line.Connect();
        line.trouble = Trouble::Silent;
        player.Tap("Chest_Close");
        Answer("be opened");
    }

    double Coins() const { return player.Save().Currency; }
    vintrel::VintrelGamble& Gamble() const { return player.Hub().Gamble(); }
};

TEST_F(ChestJourney, AChestPaysOnceUntilItsTimeHasRunOut) {
    OpenPage();
    ASSERT_TRUE(player.Shows("13,000"));
    player.Tap("Chest_Close");
    player.WaitFor(CurrentScene::Menu);
    EXPECT_EQ(AfterRestart().Currency, 43'000);

    OpenPage();
    EXPECT_TRUE(player.Shows("00:29:"));
    player.Tap("Chest_Close");
    player.Wait(1);
    EXPECT_TRUE(player.Listens(CurrentScene::Chest));
    EXPECT_EQ(Coins(), 43'000);

    player.Clock().Advance(30 * 60);
    player.Tap("Chest_Close");
    player.WaitFor(CurrentScene::Menu);
    EXPECT_EQ(Coins(), 57'300);
}

TEST_F(ChestJourney, TheLockedChestSellsTheSubscriptionAndThenEachChestPaysItsOwn) {
    OpenPage();
    player.Tap("Chest_Close_VIP");
    player.Tap("TestStore/Window/Cancel");
    Answer("cancelled");
    player.Wait(1);
    EXPECT_TRUE(player.Listens(CurrentScene::Chest)) << "turning the offer down stays with the chests";

    player.Tap("Chest_Close_VIP");
    player.Tap("TestStore/Window/Buy");
    Answer("VIP Club");
    EXPECT_EQ(Coins(), 30'000);
    player.WaitFor(CurrentScene::Menu);

    OpenPage();
    TapAtOnce("Chest_Close");
    TapAtOnce("Chest_Close_VIP");
    player.Wait(1);
    EXPECT_EQ(Coins(), 43'000);

    player.Tap("Chest_Close_VIP");
    player.WaitFor(CurrentScene::Menu);
    const double vipCoins = Gamble().TreasureRewardVIP();
    EXPECT_GE(vipCoins, 39'000);
    EXPECT_EQ(AfterRestart().Currency, 43'000 + vipCoins);
}

TEST_F(ChestJourney, AnOpeningThatTheGameQuitBeforeHearingOfIsPaidOnceAtTheNextStart) {
    OpenPage();
    TapAtOnce("Chest_Close");
    EXPECT_EQ(AfterQuittingUnanswered().Currency, 43'000);
    EXPECT_EQ(AfterRestart().Currency, 43'000);
    OpenPage();
    EXPECT_TRUE(player.Shows("00:29:"));
}

TEST_F(ChestJourney, AnOpeningIsPaidOnceHoweverLateTheNextStart) {
    player.Hub().isVIP = true;
    double coins = 30'000;
    for (const char* chest : {"Chest_Close", "Chest_Close_VIP"}) {
        OpenPage();
        TapAtOnce(chest);
        EXPECT_TRUE(player.Engine().GetWeb().WaitUntilIdle(std::chrono::seconds(30)));
        player.Restart();
        player.Clock().Advance(3 * 3600);
        ReachMenu(player);
        player.Hub().isVIP = true;
        coins += std::string_view(chest).ends_with("VIP") ? Gamble().TreasureRewardVIP() : 13'000;
        EXPECT_EQ(Coins(), coins) << chest;
        EXPECT_EQ(AfterRestart().Currency, coins) << chest;
        player.Hub().isVIP = true;
    }
}

// Without the server's timers the page would offer the chest as ready; a request then sent must not take
// the place of the first, which the server also granted.
TEST_F(ChestJourney, AFailedQueryOpensNoChestAndEachOpeningOnItsWayIsPaid) {
    BadLine line(player, 1);
    OpenUnheard(line);
    player.WaitFor(CurrentScene::Menu);
    player.Clock().Advance(30 * 60);

    line.trouble = Trouble::Gone;
    player.Tap("btn_menu_ChestPage");
    Answer("cannot be opened");
    line.Disconnect();
    player.WaitFor(CurrentScene::Menu);
    EXPECT_EQ(Coins(), 30'000);

    OpenPage();
    EXPECT_EQ(Coins(), 43'000);
    player.Tap("Chest_Close");
    player.WaitFor(CurrentScene::Menu);
    EXPECT_EQ(AfterRestart().Currency, 57'300);
}

// The chest cools, and an opening came after the request went, but neither is this request's doing.
TEST_F(ChestJourney, ARequestThatNeverLeftIsPaidNeitherForAClockSetBackNorForAnotherDevicesOpening) {
    OpenPage();
    player.Tap("Chest_Close");
    player.WaitFor(CurrentScene::Menu);
    const auto sendUnheard = [&] {
        player.Clock().Advance(40 * 60);
        OpenPage();
        TapUnsent("Chest_Close");
    };

    sendUnheard();
    player.Clock().Advance(-30 * 60);
    EXPECT_EQ(AfterRestart().Currency, 43'000) << "with the clock set back into the last opening's cooldown";

    sendUnheard();
    // The other installation of the same account, on a shared server.
    Gamble().GambleTreasureOpen({}, "normal");
    EXPECT_TRUE(player.Engine().GetWeb().WaitUntilIdle(std::chrono::seconds(30)));
    EXPECT_EQ(AfterRestart().Currency, 43'000) << "with another device's opening";
}

// The other installation of the same account, on a shared server, opens the chest again before this one
// asks of its own opening, whose answer was lost.
TEST_F(ChestJourney, AnOpeningWhoseAnswerWasLostIsPaidOnceAfterAnotherDeviceOpensAgain) {
    BadLine line(player, 1);
    OpenUnheard(line);
    line.Disconnect();
    player.WaitFor(CurrentScene::Menu);
    player.Clock().Advance(30 * 60);
    Gamble().GambleTreasureOpen({}, "normal", "the other device's");
    EXPECT_TRUE(player.Engine().GetWeb().WaitUntilIdle(std::chrono::seconds(30)));
    EXPECT_EQ(AfterRestart().Currency, 43'000);
    EXPECT_EQ(AfterRestart().Currency, 43'000);
}

// The server's copy wins the next start, as after an older backup was put back on the device, and takes
// the place of the record that holds the opening's note.
TEST_F(ChestJourney, AnOpeningWhoseAnswerWasLostIsPaidOnceWhenTheServersCopyIsTaken) {
    BadLine line(player, 1);
    OpenUnheard(line);
    line.Disconnect();
    player.WaitFor(CurrentScene::Menu);
    player.Hub().Backend().AddAppendData("saveCount", {{"saves", 0}});
    ASSERT_EQ(player.Hub().Backend().SaveCount(), 0);
    const std::filesystem::path keptCopy = player.Engine().GetFolders().data / "record-copy.json";
    ASSERT_FALSE(std::filesystem::exists(keptCopy));
    EXPECT_EQ(AfterRestart().Currency, 43'000);
    EXPECT_TRUE(std::filesystem::exists(keptCopy)) << "the server's copy was not taken";
    EXPECT_EQ(AfterRestart().Currency, 43'000);
}

// The request that the game gave up on reaches the server only after the page has asked of it again.
TEST_F(ChestJourney, ARequestThatArrivesAfterThePageAskedOfItOpensNothing) {
    BadLine line(player, 1);
    OpenPage();
    line.Connect();
    line.trouble = Trouble::Stuck;
    player.Tap("Chest_Close");
    Answer("be opened");
    line.Disconnect();
    player.WaitFor(CurrentScene::Menu);

    OpenPage();
    line.Release();
    player.Tap("Chest_Close");
    player.Wait(1);
    EXPECT_EQ(Coins(), 43'000);
    EXPECT_EQ(AfterRestart().Currency, 43'000);
}

// An opening whose answer was lost, then, while its box is up, a request that never leaves: the next
// start asks of both at once, and each note is settled by its own id.
TEST_F(ChestJourney, OneQueryAskingOfAGrantedAndAnUngrantedRequestPaysOnlyTheGranted) {
    {
        BadLine line(player, 1);
        OpenPage();
        line.Connect();
        line.trouble = Trouble::Silent;
        player.Tap("Chest_Close");
        player.WaitForBox();
        line.Disconnect();
    }
    TapUnsent("Chest_Close");
    EXPECT_TRUE(player.Engine().GetWeb().WaitUntilIdle(std::chrono::seconds(30)));
    EXPECT_EQ(Coins(), 30'000);
    EXPECT_EQ(AfterRestart().Currency, 43'000);
    EXPECT_EQ(AfterRestart().Currency, 43'000);
}

TEST_F(ChestJourney, ARequestThatNeverReachedTheServerPaysNothingAndTheChestStaysReady) {
    OpenPage();
    TapUnsent("Chest_Close");
    EXPECT_EQ(AfterRestart().Currency, 30'000);

    OpenPage();
    player.Tap("Chest_Close");
    player.WaitFor(CurrentScene::Menu);
    EXPECT_EQ(AfterRestart().Currency, 43'000);
}

TEST_F(ChestJourney, AnOpeningWhoseAnswerNeverCameIsPaidWhenThePageAsksAgain) {
    BadLine line(player, 1);
    OpenUnheard(line);
    line.Disconnect();
    player.WaitFor(CurrentScene::Menu);
    EXPECT_EQ(Coins(), 30'000);

    OpenPage();
    EXPECT_EQ(Coins(), 43'000);
    EXPECT_TRUE(player.Shows("00:29:"));
    EXPECT_EQ(AfterRestart().Currency, 43'000);
}

// The coins that the server holds grow, as by another device's upload, after the page showed the chest:
// the server's bonus at the opening is what was granted.
TEST_F(ChestJourney, AnOpeningWhoseAnswerWasLostPaysTheBonusThatTheServerGranted) {
    BadLine line(player, 1);
    OpenPage();
    ASSERT_TRUE(player.Shows("13,000"));
    player.Hub().Gamble().UploadGambleData({}, {.coin = 1'000'000});
    EXPECT_TRUE(player.Engine().GetWeb().WaitUntilIdle(std::chrono::seconds(30)));
    line.Connect();
    line.trouble = Trouble::Silent;
    player.Tap("Chest_Close");
    Answer("be opened");
    line.Disconnect();
    EXPECT_EQ(AfterRestart().Currency, 30'000 + 110'000);
    EXPECT_EQ(AfterRestart().Currency, 30'000 + 110'000);
}

TEST_F(ChestJourney, OfflineOrRefusedItSaysSoAndPaysNothing) {
    for (const bool offline : {true, false}) {
        OpenPage();
        if (!offline) Gamble().GambleTreasureOpen({}, "normal");
        player.Game().Host().SetConduct({.offline = offline});
        player.Wait(0.2F);
        player.Tap("Chest_Close");
        Answer("be opened");
        player.Game().Host().SetConduct({});
        player.WaitFor(CurrentScene::Menu);
        EXPECT_EQ(Coins(), 30'000);
    }
}

}  // namespace
}  // namespace drive
