#include "drive/monkey/bad_line.h"
#include "engine/graphics/text_mesh.h"
#include "lobby_journey.h"
#include "vintrel/vintrel_gamble.h"

namespace drive {
namespace {

using game::CurrentScene;

class SignInJourney : public LobbyJourney {
protected:
    void OpenBoard() {
        player.Tap("btn_SignIn");
        player.WaitFor(CurrentScene::SignIn);
    }

    void SignIn(int day) {
        OpenBoard();
        player.Tap(std::to_string(day) + "/btn_On");
        player.WaitFor(CurrentScene::Menu);
    }

    void Sleep(int days) { player.Clock().Advance(static_cast<double>(days * record::kSecondsPerDay)); }

    void MoveTo(double moment) {
        const std::chrono::duration<double> now = player.Clock().Now().time_since_epoch();
        player.Clock().Advance(moment - now.count());
    }
};

TEST_F(SignInJourney, SevenDaysPayTheirRewards) {
    // Each day's coins are the minimum of the next room, into which they lift the player.
    const std::pair<double, int> balances[] = {{30'000, 5},       {80'000, 5},     {580'000, 5},
                                               {5'580'000, 5},    {55'580'000, 5}, {555'580'000, 5},
                                               {555'580'000, 105}};
    for (int day = 1; day <= 7; ++day) {
        SignIn(day);
        EXPECT_EQ(std::pair(player.Save().Currency, player.Save().Diamond), balances[day - 1]) << day;
        if (day < 7) Sleep(1);
    }

    const record::GameSave& save = AfterRestart();
    EXPECT_EQ(std::pair(save.Currency, save.Diamond), balances[6]);
    OpenBoard();
    EXPECT_FALSE(player.CanTap("btn_On"));
    EXPECT_EQ(FindActive(player.Engine(), "signed_word_").size(), 7U);
}

TEST_F(SignInJourney, ADayThatTurnsWhileTheGameIsOpenHasItsOwnSignIn) {
    SignIn(1);
    EXPECT_TRUE(player.Hub().isSignedInToday);
    EXPECT_TRUE(FindActive(player.Engine(), "btn_menu_QuestPage/Badge").empty());

    Sleep(1);
    player.Wait(0.1F);
    const auto badge = FindActive(player.Engine(), "btn_menu_QuestPage/Badge/Number");
    ASSERT_EQ(badge.size(), 1U);
    EXPECT_EQ(badge.front()->Require<engine::TextMesh>().Text(), "1");

    // Leaving the window plans the reminders afresh, among them this evening's.
    player.Engine().SetFocus(false);
    const record::Timestamp now = player.Hub().Now();
    player.Clock().Advance(static_cast<double>(record::LocalHour(now, 0, 19) - now));
    player.Wait(0.5F);
    EXPECT_TRUE(player.Shows("daily gift is waiting"));
    player.Engine().SetFocus(true);
    SignIn(2);
    EXPECT_EQ(player.Save().Currency, 80'000);
}

// The server's waiting time is in whole seconds from its answer, so it may end a little after midnight.
TEST_F(SignInJourney, MidnightOpensTodaysSignInWhateverTheWaitingTimeSays) {
    const record::Timestamp midnight = record::LocalMidnight(player.Hub().Now(), 1);
    OpenBoard();
    MoveTo(static_cast<double>(midnight) - 600.5);
    TapAtOnce("1/btn_On");
    player.WaitFor(CurrentScene::Menu);
    MoveTo(static_cast<double>(midnight) + 0.01);
    player.Wait(0.1F);
    const auto badge = FindActive(player.Engine(), "btn_menu_QuestPage/Badge/Number");
    ASSERT_EQ(badge.size(), 1U);
    EXPECT_EQ(badge.front()->Require<engine::TextMesh>().Text(), "1");
}

TEST_F(SignInJourney, AMissedDayStartsTheWeekAgain) {
    SignIn(1);
    Sleep(1);
    SignIn(2);
    Sleep(2);
    SignIn(1);
    EXPECT_EQ(AfterRestart().Diamond, 10);
    EXPECT_EQ(player.Save().Currency, 80'000);
}

TEST_F(SignInJourney, ASignInMadeWithTheClockAYearAheadDoesNotLockTheGiftOnceItIsPutRight) {
    const double year = 365.0 * record::kSecondsPerDay;
    player.Clock().Advance(year);
    SignIn(1);
    player.Clock().Advance(-year);
    player.Wait(0.1F);
    EXPECT_EQ(FindActive(player.Engine(), "btn_menu_QuestPage/Badge/Number").size(), 1U);
    SignIn(1);
    EXPECT_EQ(AfterRestart().Diamond, 10);
}

// Yesterday's day 1 was signed, and today's day 2 is left open until past midnight, which misses it.
TEST_F(SignInJourney, ABoardOpenAtMidnightPaysTheDayThatTheServerSignsAndShowsTheNewDay) {
    for (const bool tapAtOnce : {true, false}) {
        SCOPED_TRACE(tapAtOnce ? "tapped at once" : "drawn anew");
        const int diamonds = player.Save().Diamond;
        const double coins = player.Save().Currency;
        SignIn(1);
        MoveTo(static_cast<double>(record::LocalMidnight(player.Hub().Now(), 2)) - 30);
        OpenBoard();
        ASSERT_TRUE(player.CanTap("2/btn_On"));
        player.Clock().Advance(60);
        if (tapAtOnce) {
            TapAtOnce("2/btn_On");
        } else {
            player.Wait(1);
            EXPECT_FALSE(player.CanTap("2/btn_On"));
            player.Tap("1/btn_On");
        }
        player.WaitFor(CurrentScene::Menu);
        EXPECT_EQ(player.Save().Diamond, diamonds + 10);
        EXPECT_EQ(player.Save().Currency, coins);
        Sleep(2);
    }
}

// A tap while the board asks of the turned day waits for the answer, which may come after the sign-in's
// and would then draw today open again; the board then no longer offers the tapped day.
TEST_F(SignInJourney, ATapWhileTheTurnedDayIsAskedWaitsForTheAnswer) {
    SignIn(1);
    MoveTo(static_cast<double>(record::LocalMidnight(player.Hub().Now(), 2)) - 30);
    OpenBoard();
    player.Clock().Advance(60);
    player.Step();
    TapAtOnce("2/btn_On");
    player.Wait(1);
    EXPECT_FALSE(player.CanTap("2/btn_On"));
    player.Tap("1/btn_On");
    player.WaitFor(CurrentScene::Menu);
    EXPECT_EQ(AfterRestart().Diamond, 10);
}

// The other installation of the same account, on a shared server, signs after this one's request failed.
TEST_F(SignInJourney, AnotherDevicesSignInDoesNotPayARequestThatNeverLeft) {
    OpenBoard();
    TapUnsent("btn_On");
    player.Hub().Gamble().GambleSignIn({});
    EXPECT_TRUE(player.Engine().GetWeb().WaitUntilIdle(std::chrono::seconds(30)));
    EXPECT_EQ(AfterRestart().Diamond, 0);
}

TEST_F(SignInJourney, AnAnswerAfterLeavingPaysOnceAndLeavesTheNextScreenAlone) {
    OpenBoard();
    TapAtOnce("btn_On");
    TapAtOnce("btn_On");
    Enter(player, CurrentScene::Level);
    player.Wait(4);
    EXPECT_TRUE(player.Listens(CurrentScene::Level));
    EXPECT_FALSE(player.Shows("Rankings")) << "the menu's dock must not stay behind the next page";
    EXPECT_EQ(AfterRestart().Diamond, 5);
}

TEST_F(SignInJourney, ASignInThatTheGameQuitBeforeHearingOfIsPaidOnceAtTheNextStart) {
    // The next start may come on the same day, or on the next, when the streak shows what was signed.
    for (const int sleep : {0, 1}) {
        OpenBoard();
        const int diamonds = player.Save().Diamond;
        TapAtOnce("btn_On");
        player.Engine().GetWeb().WaitUntilIdle(std::chrono::seconds(30));
        Sleep(sleep);
        EXPECT_EQ(AfterRestart().Diamond, diamonds + 5) << sleep;
        EXPECT_EQ(AfterRestart().Diamond, diamonds + 5) << sleep;
        Sleep(7 - sleep);
    }
}

TEST_F(SignInJourney, TheLastDaysSignInIsPaidOnceHoweverLateTheNextStart) {
    for (int day = 1; day < 7; ++day) {
        SignIn(day);
        Sleep(1);
    }
    OpenBoard();
    const int diamonds = player.Save().Diamond;
    TapAtOnce("7/btn_On");
    EXPECT_TRUE(player.Engine().GetWeb().WaitUntilIdle(std::chrono::seconds(30)));
    Sleep(2);
    EXPECT_EQ(AfterRestart().Diamond, diamonds + 100);
    EXPECT_EQ(AfterRestart().Diamond, diamonds + 100);
}

TEST_F(SignInJourney, ASignInWhoseAnswerNeverCameIsPaidWhenTheBoardAsksAgain) {
    OpenBoard();
    BadLine line(player, 1);
    line.Connect();
    line.trouble = Trouble::Silent;
    player.Tap("1/btn_On");
    Answer("went wrong");
    line.Disconnect();
    Enter(player, CurrentScene::Menu);
    EXPECT_EQ(player.Save().Diamond, 0);
    player.Tap("btn_SignIn");
    player.WaitUntil("the next screen", [&] { return player.Hub().currentScene != CurrentScene::Menu; });
    player.Wait(1);
    EXPECT_EQ(player.Save().Diamond, 5);
    EXPECT_EQ(AfterRestart().Diamond, 5);
}

// The other installation of the same account, on a shared server, signs the next day before this one asks
// of its own sign-in, whose answer was lost.
TEST_F(SignInJourney, ASignInWhoseAnswerWasLostIsPaidOnceAfterAnotherDeviceSignsTheNextDay) {
    OpenBoard();
    BadLine line(player, 1);
    line.Connect();
    line.trouble = Trouble::Silent;
    player.Tap("1/btn_On");
    Answer("went wrong");
    line.Disconnect();
    Sleep(1);
    player.Hub().Gamble().GambleSignIn({}, "the other device's");
    EXPECT_TRUE(player.Engine().GetWeb().WaitUntilIdle(std::chrono::seconds(30)));
    EXPECT_EQ(AfterRestart().Diamond, 5);
    EXPECT_EQ(AfterRestart().Diamond, 5);
}

// The request that the game gave up on reaches the server only after the board has asked of it again.
TEST_F(SignInJourney, ASignInThatArrivesAfterTheBoardAskedOfItSignsNothing) {
    OpenBoard();
    BadLine line(player, 1);
    line.Connect();
    line.trouble = Trouble::Stuck;
    player.Tap("1/btn_On");
    Answer("went wrong");
    line.Disconnect();
    Enter(player, CurrentScene::Menu);

    OpenBoard();
    line.Release();
    player.Tap("1/btn_On");
    player.WaitFor(CurrentScene::Menu);
    EXPECT_EQ(player.Save().Diamond, 5);
    EXPECT_EQ(AfterRestart().Diamond, 5);
}

TEST_F(SignInJourney, ASignInThatNeverReachedTheServerPaysNothingAndTodayStaysOpen) {
    OpenBoard();
    TapUnsent("btn_On");
    EXPECT_EQ(AfterRestart().Diamond, 0);
    SignIn(1);
    EXPECT_EQ(AfterRestart().Diamond, 5);
}

TEST_F(SignInJourney, ARefusalPaysNothingAndClosesTheBoard) {
    OpenBoard();
    player.Hub().Gamble().GambleSignIn({});
    player.Wait(0.2F);

    player.Tap("btn_On");
    Answer("went wrong");
    player.WaitUntil("the next screen", [&] { return player.Hub().currentScene != CurrentScene::SignIn; });
    EXPECT_EQ(player.Hub().destinationScene, CurrentScene::Quest);
    EXPECT_FALSE(player.Shows("Miss a day"));
    EXPECT_EQ(player.Save().Diamond, 0);
}

}  // namespace
}  // namespace drive
