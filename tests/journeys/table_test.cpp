/*
 * Plays rounds at the table by taps, swipes and drags, and checks the cards, the buttons and the
 * state of the round. A test deals known hands with Sit or SitUntilTurn, acts as South, and
 * compares short card texts: Held reads the hand that the rules keep, while Raised and Laid read
 * the card objects on the screen. The computer seats move by themselves as time passes, so a test
 * waits for the player's turn before it relies on what lies on the table. TableShapes repeats the
 * check of the hand's layout on two screen sizes.
 */
#include <gtest/gtest.h>

#include "drive/player.h"
#include "drive/steps.h"
#include "drive/table_steps.h"
#include "engine/input/input.h"
#include "engine/scene/camera.h"
#include "engine/scene/pool.h"
#include "engine/scene/world.h"
#include "rules/card_text.h"
#include "screens.h"

namespace drive {
namespace {

using game::CurrentScene;
using game::State;
using rules::HandOrder;

// A point where neither a card nor a button lies. Drags end here to release over nothing, or start
// here to press nothing.
constexpr engine::Vec2 kBareFelt{568, 420};

/// The player opens, against seats that hold low singles only.
constexpr Deal Opening(std::string_view south) {
    // The holder of 3a leads, so South's cards should include it. The other seats have nothing
    // above a 5, so they cannot beat a higher single from South.
    return {.south = south, .east = "3b 5a", .north = "3c 5b", .west = "3d 5c"};
}

class TableJourney : public testing::Test {
protected:
    explicit TableJourney(PlayerSetup setup = {}) : player(std::move(setup)) {
        player.WaitFor(CurrentScene::Menu);
        player.Save().HasAskDoubleCoin = true;
    }

    // The deal must be arranged before the player sits down, since sitting down starts the round.
    // It returns whoever's turn it is, which suits deals that the computer seats open or that a
    // test follows from the first card.
    void Sit(const Deal& deal) {
        Arrange(player, deal);
        SitDown(player, 6);
        player.Wait(0.3F);
    }

    void SitUntilTurn(const Deal& deal) {
        Sit(deal);
        // A fatal assertion leaves only this helper. The test's body goes on after it, so later
        // failures may merely follow from this one.
        ASSERT_TRUE(WaitForTurn(player));
    }

    game::Seat& Seat(HandOrder order) const { return Table(player).SeatAt(order); }
    const rules::Round& Round() const { return Table(player).CurrentRound(); }
    std::string Held() const { return rules::Text(Round().Hands()[HandOrder::South]); }
    bool IsActive(std::string_view path) const { return !FindActive(player.Engine(), path).empty(); }

    // The text keeps the order of the list, not that of the taps: raising 7c before 6b still reads
    // "6b 7c".
    static std::string Text(const game::CardList& cards, bool raisedOnly = false) {
        rules::Hand codes;
        for (const auto& card : cards) {
            if (!raisedOnly || card->IsRaised()) codes.push_back(card->Code());
        }
        return rules::Text(codes);
    }

    std::string Raised() const { return Text(Seat(HandOrder::South).cards, true); }
    std::string Laid(HandOrder order) const { return Text(Seat(order).area.Laid()); }

    // Tapping and reading in one call lets a test state a button and its effect as a single
    // expectation.
    std::string RaisedBy(std::string_view button) {
        player.Tap(button);
        return Raised();
    }

    // The background's sprite tells whether a button would act: green when it would, black when it
    // would not. If the button is not active, at() throws and the test fails.
    std::string LookOf(const std::string& button) const {
        return FindActive(player.Engine(), button + "/Left")
            .at(0)
            ->Require<engine::SpriteRenderer>()
            .SpriteName();
    }

    Player player;
};

TEST_F(TableJourney, TheDealGivesEveryCardItsOwnObjectAndTheTableThenRests) {
    SitDown(player);
    // One spawned object for each card of the deck: fewer would leave a card without its own, and
    // more would mean leftovers.
    EXPECT_EQ(player.Engine().GetPool(game::kCardPool).SpawnedCount(game::kCardPrefab), rules::kDeckSize);
    EXPECT_EQ(Text(Seat(HandOrder::South).cards), Held());
    for (const HandOrder order : rules::kComputerSeats) {
        const rules::Hand objects = rules::Cards(Text(Seat(order).cards));
        // A computer seat's objects may lie in another order than its hand in the rules, so only
        // the set of cards is compared. South's must match in order too.
        EXPECT_TRUE(std::ranges::is_permutation(objects, Round().Hands()[order]));
    }

    ASSERT_TRUE(WaitForTurn(player));
    // The wait lets the movements of the deal die down. An unchanged revision over the next two
    // seconds then means that nothing in the scene is still being altered.
    player.Wait(1);
    const auto revision = player.Engine().GetWorld().Revision();
    player.Wait(2);
    EXPECT_EQ(player.Engine().GetWorld().Revision(), revision);
}

TEST_F(TableJourney, CardsAreRaisedByClickAndBySwipe) {
    SitUntilTurn(Opening("3a 4a 6b 7c 8d 9a Kd"));
    TapCards(player, "4a Kd");
    EXPECT_EQ(Raised(), "4a Kd");
    EXPECT_EQ(LookOf("btn_Play"), "btn_bg_black");
    // A tap toggles a card, so this lowers 4a and Kd and raises 3a. A lone 3a is a legal opening,
    // where 4a with Kd was no play, and the button turns green.
    TapCards(player, "4a Kd 3a");
    EXPECT_EQ(Raised(), "3a");
    EXPECT_EQ(LookOf("btn_Play"), "btn_bg_green");

    // A swipe toggles each card that it crosses: 3a was up and goes down, while 4a, 6b and 7c go
    // up.
    player.Drag(PointOn(player, "3a"), PointOn(player, "7c"));
    EXPECT_EQ(Raised(), "4a 6b 7c");
    EXPECT_EQ(RaisedBy("btn_Reset"), "");

    player.Drag(PointOn(player, "9a"), PointOn(player, "3a"), Player::kFrame);
    EXPECT_EQ(Raised(), "3a 4a 6b 7c 8d 9a") << "a swipe within one frame skips no card";
}

TEST_F(TableJourney, AReleaseOverNothingSpoilsNoLaterTap) {
    SitUntilTurn(Opening("3a 4a 6b 7c"));
    // The press begins on the button but ends on the felt, so it must not count as a tap. The
    // button has to regain its look and work on the next tap.
    player.Drag(AimAt(player.Engine(), "btn_Tip"), kBareFelt);
    EXPECT_EQ(Raised(), "");
    EXPECT_EQ(LookOf("btn_Tip"), "btn_bg_green");
    EXPECT_EQ(RaisedBy("btn_Tip"), "3a");

    const engine::Vec2 last = PointOn(player, "7c");
    // This swipe begins to the right of the last card, and still raises 7c and 6b as it reaches
    // them, next to the 3a from the hint. The taps that follow must toggle as usual.
    player.Drag(last + engine::Vec2(200, 0), PointOn(player, "6b"));
    EXPECT_EQ(Raised(), "3a 6b 7c");
    TapCards(player, "7c 6b");
    EXPECT_EQ(Raised(), "3a");
}

TEST_F(TableJourney, CombinationButtonsCycleThroughTheirGroups) {
    SitUntilTurn({.south = "3a 6a 6b 9a 9b 9c Kc Kd", .east = "3b 3c", .north = "3d 4a", .west = "4b 5c"});
    EXPECT_FALSE(IsActive("btn_Pair")) << "no pair holds the opening card";
    PlayCards(player, "3a");
    // No other seat holds more than a 5, so all pass on the king and the lead comes back to South,
    // free of the opening card.
    PlayCards(player, "Kd");
    ASSERT_TRUE(WaitForTurn(player));
    ASSERT_EQ(Round().Table(), rules::kFreeLead);
    EXPECT_FALSE(IsActive("btn_Straight"));

    // The cycle offers neighbouring cards of a rank, so three nines give two pairs, and after the
    // last pair it starts again.
    for (const char* pair : {"6a 6b", "9a 9b", "9b 9c", "6a 6b", "9a 9b"})
        EXPECT_EQ(RaisedBy("btn_Pair"), pair);
    EXPECT_EQ(RaisedBy("btn_Toak"), "9a 9b 9c");
    // Another button in between resets the cycle: the last pair raised was 9a 9b, yet the next is
    // 6a 6b and not 9b 9c.
    EXPECT_EQ(RaisedBy("btn_Pair"), "6a 6b");
    EXPECT_EQ(RaisedBy("btn_FullHouse"), "6a 6b 9a 9b 9c");
    player.Tap("btn_Play");
    EXPECT_EQ(Held(), "Kc");
    EXPECT_TRUE(IsActive("South/Seat/LastOne"));
    player.Wait(0.2F);
    EXPECT_FALSE(IsActive("btn_Pair")) << "it has faded out";
}

TEST_F(TableJourney, TheFlushButtonIsNeverOfferedAndOnlyLowersTheHand) {
    // Five cards of one suit in no sequence, so the hand does hold a flush and the missing button
    // is not due to the cards.
    SitUntilTurn(Opening("3a 5a 7a 9a Ja"));
    EXPECT_FALSE(IsActive("btn_Flush"));
    TapCards(player, "3a");
    // The button's slot is switched on by hand, as the game does not show it. A tap then only
    // lowers the raised 3a.
    FindActive(player.Engine(), "Bar/Row").at(0)->Require("btn_Flush_Slot").SetActive(true);
    EXPECT_EQ(RaisedBy("btn_Flush"), "");
}

TEST_F(TableJourney, AFullHouseIsLaidPairFirstUnderItsBanner) {
    Sit({.south = "3a 3b 3c Ja Jb Kd Ad", .east = "4a", .north = "4b", .west = "4c"});
    // The cards are tapped in mixed order on purpose. They must still be laid with the pair first
    // and the higher suit first within each rank.
    PlayCards(player, "Ja 3b Jb 3a 3c");
    player.Wait(0.4F);
    EXPECT_EQ(Laid(HandOrder::South), "Jb Ja 3c 3b 3a");
    const auto captions = FindActive(player.Engine(), "South/Effects/Text");
    ASSERT_EQ(captions.size(), 1);
    EXPECT_EQ(captions[0]->Require<engine::SpriteRenderer>().SpriteName(), "fullHouse_EN_US");
}

TEST_F(TableJourney, HintsCycleAndStartAfreshAfterAReset) {
    SitUntilTurn({.south = "4a 9b Kc", .east = "3b 3c", .north = "3d 4b", .west = "3a 8a"});
    ASSERT_EQ(Laid(HandOrder::West), "3a");
    // West leads 3a, which each of the three singles beats, so the hints run from the lowest up
    // and wrap round after Kc.
    for (const char* single : {"4a", "9b", "Kc", "4a", "9b"}) EXPECT_EQ(RaisedBy("btn_Tip"), single);
    player.Tap("btn_Reset");
    // The last hint was 9b, so without the reset the next would be Kc.
    EXPECT_EQ(RaisedBy("btn_Tip"), "4a");
}

TEST_F(TableJourney, ThePlayerMayPassOnAPlayButNotOnALead) {
    SitUntilTurn({.south = "3a 4a Ad", .east = "3b 9a 9c Ka", .north = "3c 5b", .west = "3d 5c"});
    EXPECT_EQ(LookOf("btn_Pass"), "btn_bg_black");
    // South has the lead and may not pass, so the tap must leave the turn where it is.
    player.Tap("btn_Pass");
    EXPECT_EQ(Round().SeatToMove(), HandOrder::South);

    PlayCards(player, "3a");
    ASSERT_TRUE(WaitForTurn(player));
    EXPECT_EQ(LookOf("btn_Pass"), "btn_bg_green");
    TapCards(player, "Ad");
    player.Tap("btn_Pass");
    EXPECT_EQ(Round().SeatToMove(), HandOrder::East);
    // Passing also lowers the ace raised just before, so that it does not stay up into the next
    // turn.
    EXPECT_EQ(Raised(), "");
    EXPECT_TRUE(IsActive("Centre/South/Pass"));
}

TEST_F(TableJourney, AButtonHeldWhileTheWindowCancelsTheTouchDoesNothing) {
    SitUntilTurn({.south = "3a 4a Ad", .east = "3b 9a 9c Ka", .north = "3c 5b", .west = "3d 5c"});
    PlayCards(player, "3a");
    ASSERT_TRUE(WaitForTurn(player));
    // The finger goes down and never comes up, because the window cancels it. Treating the cancel
    // as a release would pass and move the turn on to East.
    player.Engine().GetInput().FingerDown(0, AimAt(player.Engine(), "btn_Pass"));
    player.Wait(0.1F);
    player.Engine().GetInput().CancelTouches();
    player.Wait(0.3F);
    EXPECT_EQ(Round().SeatToMove(), HandOrder::South);
    EXPECT_EQ(LookOf("btn_Pass"), "btn_bg_green");
}

TEST_F(TableJourney, AHandWithoutAPlayCannotBeRaisedAndTheHintPasses) {
    Sit({.south = "3a 4a 6b", .east = "2d 7a 9c", .north = "3c", .west = "3d 4b"});
    PlayCards(player, "3a");
    TapCards(player, "4a");
    EXPECT_EQ(Raised(), "4a") << "cards may be raised while the others play";
    ASSERT_TRUE(WaitForTurn(player));

    EXPECT_TRUE(IsActive("noCards_"));
    TapCards(player, "6b");
    EXPECT_EQ(Raised(), "");
    // With no play in hand the hint button passes. The other seats have already passed, so this
    // pass clears the table for a free lead.
    player.Tap("btn_Tip");
    EXPECT_EQ(Round().Table(), rules::kFreeLead);
    player.Wait(0.2F);
    EXPECT_FALSE(IsActive("noCards_"));
}

TEST_F(TableJourney, PlayJudgesTheCardsAgainstTheTableAsItIsNow) {
    // With North down to one card, East answers with its highest.
    Sit({.south = "3a 6a Ad", .east = "9a Ta Qc", .north = "3c", .west = "3d 4b"});
    PlayCards(player, "3a");
    TapCards(player, "6a");
    // The 6a must be raised while South's own 3a still lies there, which it would beat. East's
    // queen then makes it worthless, and a judgement kept from the moment of raising would let it
    // through.
    ASSERT_EQ(Round().Table().value, rules::kThree);
    ASSERT_TRUE(WaitForTurn(player));

    EXPECT_EQ(LookOf("btn_Play"), "btn_bg_black");
    EXPECT_EQ(RaisedBy("btn_Play"), "6a");
    EXPECT_EQ(Held(), "6a Ad");
}

TEST_F(TableJourney, NobodyPlaysAfterASeatHasGoneOut) {
    Sit({.south = "2d", .east = "3b", .north = "3c", .west = "3a"});
    player.WaitUntil("West's last card", [&] { return Round().Result().has_value(); });
    // The turn has moved on to South although the round is over, so only the result can keep the
    // 2d from being played.
    ASSERT_EQ(Round().SeatToMove(), HandOrder::South);

    // The buttons stay away, so they are forced back to show that they would do nothing.
    engine::Object& buttons = *player.Engine().GetWorld().Find("Table/GamePlay/Bottom/Middle");
    EXPECT_FALSE(buttons.ActiveSelf());
    buttons.SetActive(true);
    // The row may still be transparent after fading out, so being active is not enough to make it
    // visible.
    buttons.SetAlpha(1);
    TapCards(player, "2d");
    for (const char* button : {"btn_Play", "btn_Pass", "btn_Setting"}) player.Tap(button);
    EXPECT_EQ(Held(), "2d");
    EXPECT_EQ(Round().Result()->winner, HandOrder::West);
    EXPECT_EQ(player.Hub().sceneState, State::Playing);
}

TEST_F(TableJourney, ThePlayersDragonPlaysItselfAndHoldsTheTableForItsShow) {
    // South holds one card of each of the 13 ranks. West has 3a and would open, so the dragon has
    // to win without the player having the lead.
    Sit({.south = "3b 4b 5c 6d 7a 8b 9c Td Ja Qb Kc Ad 2a", .east = "5a", .north = "5b", .west = "3a 5d"});
    player.WaitUntil("the dragon", [&] { return Round().Result().has_value(); });
    EXPECT_EQ(Round().Result()->winner, HandOrder::South);
    EXPECT_EQ(Round().Result()->winnerMultiplier.lastIsDragon, 2);
    player.Wait(2.5F);
    // The show is still up 2.5 seconds after the result, and the game-over screen replaces it only
    // afterwards.
    EXPECT_TRUE(IsActive("Dragon/YouWin"));
    player.WaitUntil(
        "the game-over screen", [&] { return player.Hub().currentScene == CurrentScene::GameOver; }, 2);
    EXPECT_FALSE(IsActive("Dragon/YouWin"));
}

TEST_F(TableJourney, ThePutAwayBarStaysAwayAfterARestart) {
    // The pair contains 3a, so it is a legal opening and its button is offered on the very first
    // turn. Its absence later can only come from the bar being put away.
    constexpr Deal kPairs{.south = "3a 3b 9c", .east = "4a", .north = "4b", .west = "4c"};
    SitUntilTurn(kPairs);
    EXPECT_TRUE(player.CanTap("btn_Pair"));
    player.Tap("btn_Quick");

    player.Restart();
    ReachMenu(player);
    SitUntilTurn(kPairs);
    EXPECT_TRUE(player.Shows("Off"));
    EXPECT_FALSE(player.CanTap("btn_Pair"));
    player.Tap("btn_Quick");
    EXPECT_EQ(RaisedBy("btn_Pair"), "3a 3b");
}

TEST_F(TableJourney, TheSettingsPauseTheRoundAndLeavingSettlesNothing) {
    Sit(Opening("3a 9b Kc"));
    const double coins = player.Save().Currency;
    PlayCards(player, "3a");
    player.Tap("btn_Setting");
    player.Wait(3);
    // Three seconds would be enough for East to answer, so a turn that has not moved shows that
    // the round stands still.
    EXPECT_EQ(Round().SeatToMove(), HandOrder::East);
    player.Tap("btn_ZH_TW");
    player.Tap("btn_Setting");
    ASSERT_TRUE(WaitForTurn(player));
    EXPECT_TRUE(player.Shows("開"));

    // The count is raised so that the 0 checked after leaving shows a reset and not merely an
    // untouched value.
    Table(player).currentBetCounts = 2;
    player.Tap("btn_Setting");
    player.Wait(0.5F);
    player.Tap("btn_Home");
    player.Tap("btn_pop_Yes");
    player.WaitFor(CurrentScene::Menu);
    EXPECT_EQ(player.Save().Currency, coins);
    EXPECT_EQ(player.Save().Achievement_Played, 0);
    EXPECT_EQ(Table(player).currentBetCounts, 0);
    // Leaving midway must also hand every card object back to the pool, or the next deal would
    // find some still spawned.
    EXPECT_EQ(player.Engine().GetPool(game::kCardPool).SpawnedCount(game::kCardPrefab), 0);
}

TEST_F(TableJourney, TheMouseVariantWorksButtonsWhereverThePressBeganAndLeavesCardsAlone) {
    SitUntilTurn(Opening("3a 9b Kc"));
    player.Hub().sceneState = State::WaitingForCallBack;
    const auto release = [&](engine::Vec2 point) {
        // The press begins on the bare felt and only the release lands on the target. Here that is
        // enough for a button, but must not raise a card.
        player.Drag(kBareFelt, point);
        Table(player).MouseDetection();
        return Raised();
    };
    EXPECT_EQ(release(PointOn(player, "9b")), "");
    EXPECT_EQ(release(AimAt(player.Engine(), "btn_Tip")), "3a");
}

// The fixture already derives from testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class TableShapes : public TableJourney, public testing::WithParamInterface<engine::Size> {
protected:
    TableShapes() : TableJourney({.size = GetParam()}) {}
};

TEST_P(TableShapes, TheHandIsCentredAndWholeAsItShrinks) {
    const auto expectCentred = [&] {
        player.Wait(0.3F);
        const auto& cards = Seat(HandOrder::South).cards;
        const engine::Rect left = cards.front()->GetObject().Require<engine::SpriteRenderer>().WorldBounds();
        const engine::Rect right = cards.back()->GetObject().Require<engine::SpriteRenderer>().WorldBounds();
        const engine::Rect view = player.Engine().GetCamera().View();
        // The view is centred on x = 0, so the hand is centred when its left edge mirrors its
        // right edge. The left edge lying inside the view then vouches for the right one as well.
        EXPECT_NEAR(left.x, -right.Max().x, 0.01);
        EXPECT_GT(left.x, view.x);
        // Half the height would reach the sprite's very bottom. With 0.47, the lowest 3 percent of
        // the card may fall outside the view.
        EXPECT_GT(left.Center().y - 0.47F * left.height, view.y);
    };
    Sit({.south = "3a 4a 4b 4c 6a 6b 7a 8b 9c Td Jd Qd Kd", .east = "3b", .north = "3c", .west = "3d"});
    expectCentred();
    // The hand goes from 13 cards to 12, so the remaining ones have to close up and centre again.
    PlayCards(player, "3a");
    expectCentred();
}

// One screen is nearly square at 4:3 and the other more than twice as wide as high, which tries
// the layout at both narrow and wide shapes.
INSTANTIATE_TEST_SUITE_P(Screens, TableShapes,
                         testing::Values(engine::Size{1024, 768}, engine::Size{1386, 640}), NameBySize());

}  // namespace
}  // namespace drive
