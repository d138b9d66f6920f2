/*
 * Plays games to their end through the real screens and checks the pay, the saved record and where
 * each answer leads. A test arranges a deal, sits down, reads the sheet or finishes the game, then
 * answers the box that follows, and a Yes may deal the next game. The sums rest on a start of
 * 30,000 coins and a stake of 30 in room 1. There kQuickWin brings six stakes less a tenth, 6 x 30
 * x 0.9 = 162, and kQuickLoss costs four, 120. The last tests check the automatic play and its
 * report.
 */
#include <gtest/gtest.h>

#include "app/game.h"
#include "drive/game_over_steps.h"
#include "drive/play.h"
#include "drive/player.h"
#include "drive/steps.h"
#include "engine/scene/object.h"
#include "engine/storage/temporary_folder.h"
#include "game/table/game_over/decisions.h"
#include "record/calendar.h"
#include "record/rooms.h"

namespace drive {
namespace {

using namespace game::decisions;
using game::Answer;
using game::CurrentScene;
using rules::HandOrder;

// GoogleTest builds a new fixture for each test, so coins, history and daily counts never carry
// over from one to the next.
class GameOverJourney : public testing::Test {
protected:
    GameOverJourney() {
        ReachMenu(player);
        player.Save().GameSpeed = 2;
    }

    /// Against opponents who can afford any loss that follows.
    void Sit(const Deal& deal, int room = 1) {
        // The deal must be arranged before sitting down, because sitting down starts the game that
        // uses it.
        Arrange(player, deal);
        SitDown(player, room);
        // In room 1 this gives each opponent 20,000. A test that needs a poorer one must set the
        // coins after Sit, or they are overwritten here.
        for (const HandOrder seat : rules::kComputerSeats) CoinsAt(seat) = 4 * record::Room(room).condition;
    }

    // Returns a reference into the live table, so the same call reads an opponent's coins and
    // changes them.
    double& CoinsAt(HandOrder seat) const { return Table(player).SeatAt(seat).currency; }

    // Checks that the open box is the expected one, by its text and its kind, before touching it.
    // A failed ASSERT leaves only this helper, so a wrong box stays unanswered while the calling
    // test goes on.
    void Reply(const game::Decision& expected, Answer answer) {
        player.WaitForBox();
        ASSERT_EQ(player.Hub().messages.Showing()->text, player.Hub().texts.Message(expected.textKey));
        ASSERT_EQ(player.Hub().messages.Showing()->kind, expected.kind);
        AnswerBox(player, answer);
    }

    // Arranges first, since the Yes itself sets off the next deal.
    void PlayOn(const game::Decision& expected, const Deal& deal) {
        Arrange(player, deal);
        Reply(expected, Answer::Yes);
        WaitForDeal(player);
    }

    void ExpectShown(std::initializer_list<const char*> texts) const {
        for (const char* text : texts) EXPECT_TRUE(player.Shows(text)) << text << " in\n" << player.Dump();
    }

    Player player;
};

TEST_F(GameOverJourney, AWinIsExplainedPaidAndStillThereAfterARestart) {
    player.Save().CurrentTitle = 2;
    // South holds just a full house and goes out in a single play, leaving 10, 2 and 1 cards in
    // the other hands.
    Sit({.south = "3a 3b 3c 2a 2b", .east = "4a 5a 6a 7a 8a 9b 9c Tb Jc 2c", .north = "4b 5c", .west = "6b"});
    PlayCards(player, "3a 3b 3c 2a 2b");
    // The three debts add up to 9,960. The percentages are summed before they are applied: 9,960 x
    // (1 + 0.02 - 0.10) = 9,163.2, which counts as 9,163. Applied one after the other they would
    // give 9,143.
    ReadSheet(player);
    // East owes 10 cards at 30, times 8 for what it holds and 4 for the two final 2s.
    ExpectShown({"Stake: 30", "-9,600", "-240", "-120", "Held straight flush", "X4", "9,960", "+ 2%", "-10%",
                 "+9,163"});
    // 20,000 from Sit less the debt of 9,600.
    EXPECT_EQ(CoinsAt(HandOrder::East), 10'400);

    // What follows is read after a restart, so it holds only if the win was saved.
    player.Restart();
    ReachMenu(player);
    EXPECT_EQ(player.Save().Currency, 39'163);
    EXPECT_EQ(player.Save().Achievement_Win, 1);
    EXPECT_EQ(player.Save().Achievement_LastIsFullHouse, 1);
    EXPECT_EQ(player.Save().CurrentTitleLevelExp, 2);
    ASSERT_EQ(player.Hub().historyData.size(), 1U);
    EXPECT_TRUE(player.Hub().historyData[0].DidWin);
    EXPECT_EQ(player.Hub().historyData[0].Result, 9163);
}

TEST_F(GameOverJourney, ALossCanBeSharedAndHalfRedeemedBeforeLeaving) {
    Sit(kQuickLoss);
    ReadSheet(player);
    ExpectShown({"-120", "+189"});
    player.Tap("btn_ScreenShot");
    player.Tap("Message/Window/OK");
    EXPECT_EQ(player.Save().Daily_Share, 1);

    player.Tap("btn_Next");
    player.WaitForBox();
    ExpectShown({"Redeem"});
    AnswerBox(player, Answer::Yes);
    // 30,000 - 120 leaves 29,880, and the reward returns half the loss, 60.
    player.WaitUntil("the reward", [&] { return player.Save().Currency == 29'940; });
    Reply(kAgainAfterLoss, Answer::No);
    player.WaitFor(CurrentScene::Menu);
    ExpectShown({"29,940"});
    // The history keeps the full loss; the redeemed half does not alter it.
    EXPECT_EQ(player.Hub().historyData.at(0).Result, -120);
}

TEST_F(GameOverJourney, AGameFinishedAfterMidnightCountsForTheNewDay) {
    player.Save().Daily_Played = 3;
    Sit(kQuickLoss);
    const record::Timestamp now = player.Hub().Now();
    // Lands one minute past the next local midnight, whatever the hour now. At 22:00 that is 7,200
    // + 60 seconds ahead.
    player.Clock().Advance(static_cast<double>(record::LocalMidnight(now, 1) - now + 60));
    ReadSheet(player);
    // The three games of the day before are dropped, so the count is 1 and not 4.
    EXPECT_EQ(player.Save().Daily_Played, 1);
    EXPECT_EQ(player.Save().Daily_Lost, 1);

    DeclineOffer(player);
    Reply(kAgainAfterLoss, Answer::No);
    player.WaitFor(CurrentScene::Menu);
    EXPECT_EQ(player.Save().Daily_Played, 1);
}

TEST_F(GameOverJourney, RaisesCompoundUntilTheyAreDropped) {
    Sit(kQuickWin);
    FinishGame(player);
    PlayOn(kRaise, kQuickWin);
    FinishGame(player);
    // The box now open offers the next raise: 30 was doubled to 60 for the second game and would
    // become 120.
    ExpectShown({"120"});
    PlayOn(kRaise, kQuickLoss);
    EXPECT_EQ(Table(player).currentBetCounts, 2);
    FinishGame(player);
    PlayOn(kAgainAfterLoss, kQuickLoss);
    ReadSheet(player);

    // Won at 30 and at 60, lost at 120 (4 x 120 = 480), then lost at 30 again because playing on
    // after a loss drops the raises. That leaves 29,886.
    EXPECT_EQ(player.Save().Currency, 30'000 + 162 + 324 - 480 - 120);
    EXPECT_EQ(player.Save().Daily_Add, 2);
    EXPECT_EQ(Table(player).currentBetCounts, 0);
}

// Four stakes in room 3 come to more than the 5,000 at hand, so the payment stops at the balance,
// which ends at 0 and not below.
TEST_F(GameOverJourney, GoingBrokePaysWhatThereIsAndLeadsToTheWaysToEarnCoins) {
    player.Save().Currency = 5000;
    Sit(kQuickLoss, 3);
    ReadSheet(player);
    ExpectShown({"-5,000", "Could pay no more"});
    DeclineOffer(player);
    Reply(kBroke, Answer::No);
    player.WaitUntil("the information pages",
                     [&] { return player.Hub().currentScene == CurrentScene::Daily; });
    EXPECT_EQ(player.Hub().currentDailyPage, game::Page::Coin);
    EXPECT_EQ(player.Save().Currency, 0);
}

TEST_F(GameOverJourney, ABankruptOpponentIsReplaced) {
    Sit(kQuickWin);
    CoinsAt(HandOrder::East) = 10;
    FinishGame(player);
    // East can pay only 10 of the 90 it owes. With 90 from the other two that makes 100, less a
    // tenth.
    EXPECT_EQ(player.Save().Currency, 30'090);
    Reply(kYouBrokeAnOpponent, Answer::No);
    PlayOn(kNewOpponents, kQuickWin);
    EXPECT_GE(CoinsAt(HandOrder::East), record::Room(1).condition);
}

TEST_F(GameOverJourney, TheLastRoomCanBeReachedButNotLeftUpwards) {
    player.Save().Currency = 1e290;
    Sit(kQuickLoss, 279);
    FinishGame(player);
    PlayOn(kMoveUp, kQuickWin);
    EXPECT_EQ(player.Hub().currentLevel, 280);

    // Sit measured these coins by room 279. The result below is six full prices of room 280, so no
    // opponent may run short.
    for (const HandOrder seat : rules::kComputerSeats) CoinsAt(seat) *= 2;
    FinishGame(player);
    // The tenth is a float widened to double, slightly more than 0.1. Writing 0.9 here would miss
    // by more than EXPECT_DOUBLE_EQ allows.
    EXPECT_DOUBLE_EQ(player.Hub().historyData.at(0).Result, 6 * record::Room(280).price * (1 - double{0.1F}));
    // After this win the question is about raising, as there is no room above 280 to move to.
    Reply(kRaise, Answer::No);
    Reply(kAgain, Answer::No);
    player.WaitFor(CurrentScene::Menu);
}

TEST_F(GameOverJourney, EarlyTapsAndLateNoticesChangeNothing) {
    Sit(kQuickLoss);
    player.WaitUntil("the banner", [&] { return player.Hub().sceneState == game::State::ShowAd; });
    // The button is already there and active while the banner shows, yet a tap must not reach it.
    EXPECT_EQ(FindActive(player.Engine(), "btn_End").size(), 1U);
    EXPECT_FALSE(player.CanTap("btn_End"));
    ReadSheet(player);
    DeclineOffer(player);

    // The notice arrives before the question about another game is answered. Its box has to close
    // without using up that question, which PlayOn then expects.
    player.Hub().gameManager_Obj->SendMessage("OnMissionWallBack", 25);
    player.WaitForBox();
    ExpectShown({"25"});
    AnswerBox(player, Answer::No);
    PlayOn(kAgainAfterLoss, kQuickWin);
    EXPECT_EQ(player.Hub().currentLevel, 1);

    player.Tap("btn_Setting");
    player.WaitFor(CurrentScene::Gameplay);
    player.Hub().gameManager_Obj->SendMessage("OnMissionWallBack", 25);
    AnswerBox(player, Answer::No);
    player.Tap("btn_Exit");
    PlayCards(player, "3a");
    WaitForBanner(player);
}

TEST_F(GameOverJourney, QuestionsFromAModuleLeadWhereTheirKindsSay) {
    game::GameManager& hub = player.Hub();
    // Ends the running game, arranges the next deal and then asks a question of the given kind.
    // Each call needs a game in progress, so the answer before it must have led to a new deal.
    const auto ask = [&](game::BoxKind kind, Answer answer) {
        ReadSheet(player);
        DeclineOffer(player);
        Arrange(player, kQuickLoss);
        hub.messages.Open({.text = "Well?", .buttons = {"No", "Yes"}, .kind = kind});
        player.WaitForBox();
        AnswerBox(player, answer);
    };
    Sit(kQuickLoss);
    ask(kRaiseOrLeave, Answer::Yes);
    EXPECT_EQ(Table(player).currentBetCounts, 1);
    ask(kMoveUpOrLeave, Answer::Yes);
    EXPECT_EQ(Table(player).currentBetCounts, 0);
    ask(kPromoted, Answer::No);
    // Two moves up from room 1. The No to kPromoted still deals another game, which the next call
    // reads to its end.
    EXPECT_EQ(hub.currentLevel, 3);
    ask(kToOfferWall, Answer::No);
    EXPECT_TRUE(player.Save().hasMissionWalled);
    EXPECT_TRUE(player.Game().Host().ShowsPanel());
    EXPECT_EQ(hub.destinationScene, CurrentScene::Menu);
}

// Builds its own player, since the host's configuration has to be set before the player is made.
TEST(GameOverHostJourney, TheAlertShowsAndAnUnansweredOfferPlaysItself) {
    PlayerSetup setup;
    setup.configuration.host.rewardedInterstitials = true;
    setup.configuration.host.alert = host::Phrase{"Free diamonds!", ""};
    Player player(setup);
    ReachMenu(player);
    Arrange(player, kQuickLoss);
    SitDown(player);
    WaitForBanner(player);
    EXPECT_TRUE(player.Shows("Free diamonds"));
    ReadSheet(player);
    player.Tap("btn_Next");
    // Nobody answers the offer, yet the same 60 coins arrive as after a Yes.
    player.WaitUntil("the reward", [&] { return player.Save().Currency == 29'940; });
    EXPECT_EQ(player.Hub().messages.Showing()->kind, kAgainAfterLoss.kind);
}

TEST_F(GameOverJourney, DealtGamesPassTheAudit) {
    EXPECT_EQ(Play(player, 2, 1).rounds, player.Save().Achievement_Played);
    EXPECT_EQ(player.Hub().historyData.size(), 2U);
}

TEST(PlayReport, ASecondRunOnOneFolderGoesOnFromTheTimeTheFirstEnded) {
    const engine::TemporaryFolder folder;
    std::int64_t ended = 0;
    for (int run = 0; run < 2; ++run) {
        Player player({.dataFolder = folder.Path()});
        // The first run passes trivially against 0; the second must not start earlier than the
        // first ended. Each player is gone before the next one opens the folder, which outlives
        // both.
        EXPECT_GE(player.Clock().UnixSeconds(), ended);
        ReachMenu(player);
        EXPECT_EQ(Play(player, 1, 1).rounds, 1);
        ended = player.Clock().UnixSeconds();
    }
}

TEST(PlayReport, FailsOnMoreObjectsAndOnMoreMemoryInALongRun) {
    // Growth from 50 to 51 MiB over 1,000 rounds passes and growth to 60 fails. Over 10 rounds the
    // same 60 passes, but a single extra object fails even then.
    PlayReport report{.rounds = 1000, .settled = {10, 50 << 20}, .last = {10, 51 << 20}};
    EXPECT_NO_THROW(report.CheckGrowth());
    report.last = {10, 60 << 20};
    EXPECT_THROW(report.CheckGrowth(), Failure);
    report.rounds = 10;
    EXPECT_NO_THROW(report.CheckGrowth());
    report.last.objects = 11;
    EXPECT_THROW(report.CheckGrowth(), Failure);
}

}  // namespace
}  // namespace drive
