/*
 * Walks a player through the store's pages and checks what each purchase does to the save: coins,
 * diamonds, timed items and picture frames. A test sets the diamond balance with Open, taps an
 * offer and answers the boxes that follow, then compares the save, often after a restart so that
 * the result must also have been stored. Purchases for money pass through the test store's window,
 * and those for diamonds through a question that only Yes accepts.
 */
#include "drive/store_steps.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/camera.h"
#include "lobby_journey.h"
#include "record/purchases.h"

namespace drive {
namespace {

using game::CurrentScene;
using record::kSecondsPerDay;

class StoreJourney : public LobbyJourney {
protected:
    // The balance is written into the save before the page opens, and the default wipes it to 0. A
    // test that changes page midway and must keep its diamonds calls OpenStorePage instead.
    void Open(std::string_view page, int diamonds = 0) {
        player.Save().Diamond = diamonds;
        OpenStorePage(player, page);
    }

    bool Has(std::string_view path) const { return !FindActive(player.Engine(), path).empty(); }

    void BuyForMoney(std::string_view card, std::string_view notice) {
        player.Tap(std::string(card) + "/btn_Buy");
        player.Tap("TestStore/Window/Buy");
        Answer(notice);
    }

    // The question is matched before Yes is tapped, so the price and the number of days are
    // checked on the way to the purchase.
    void BuyItem(int number, std::string_view question) {
        ScrollAndTap(player, "Item_" + std::to_string(number) + "/btn_Exchange");
        Answer(question, "btn_pop_Yes");
    }

    // Two profiles wear the same frame when they share one texture, so the textures themselves are
    // compared.
    engine::TexturePtr FrameOn(engine::Object& profile) const {
        return profile.Require<engine::SpriteRenderer>("front_Frame").GetTexture();
    }
};

TEST_F(StoreJourney, TheFrontPageShowsItsFourCardsWholeAndStaysPut) {
    OpenStore(player);
    // The drag would move a list that could scroll, and the wait lets any such movement finish
    // before the position is read.
    player.Drag("btn_purchase_Other", {-600, 0});
    player.Wait(2);
    EXPECT_EQ(player.Hub().currentPurchasePage, game::Page::MainPurchase);
    EXPECT_FLOAT_EQ(FindActive(player.Engine(), "Main/List/Anchor").at(0)->LocalPosition().x, 0);
    const engine::Rect view = player.Engine().GetCamera().View();
    for (const char* page : {"Diamond", "Coin", "Other", "Frame"}) {
        const engine::Rect panel = FindActive(player.Engine(), fmt::format("btn_purchase_{}/Panel", page))
                                       .at(0)
                                       ->Require<engine::SpriteRenderer>()
                                       .WorldBounds();
        // A panel is whole on the screen when its two opposite corners both lie inside the
        // camera's view.
        EXPECT_TRUE(view.Contains(panel.Min()) && view.Contains(panel.Max())) << page;
    }
}

TEST_F(StoreJourney, TwoHundredDiamondsBuyTheNextRoomsMinimum) {
    Open("Coin", 200);
    player.Tap("1/btn_Exchange");
    // This answer does not tap Yes, so the question closes and all 200 diamonds are still there.
    // The same offer is then taken up in earnest.
    Answer("200 diamonds for 50,000 coins");
    EXPECT_EQ(player.Save().Diamond, 200);

    player.Tap("1/btn_Exchange");
    Answer("200 diamonds for 50,000 coins", "btn_pop_Yes");
    EXPECT_TRUE(player.Shows("500,000")) << "the offers follow the player into the next room";
    const record::GameSave& save = AfterRestart();
    // The player starts with 30,000 coins, and 30,000 + 50,000 = 80,000. The achievement below
    // counts the 50,000 bought, without the starting coins.
    EXPECT_EQ(save.Currency, 80'000);
    EXPECT_EQ(save.Diamond, 0);
    EXPECT_EQ(save.Achievement_Coin, 50'000);
}

TEST_F(StoreJourney, YesLooksAtTheBalanceAgain) {
    // Each row holds a page, the button of an offer and its exact price, so the question comes up
    // before the balance is cut.
    const std::tuple<const char*, const char*, int> offers[] = {{"Coin", "1/btn_Exchange", 200},
                                                                {"Other", "Item_1/btn_Exchange", 200},
                                                                {"Frame", "S2/btn_purchase_buyframe", 2000}};
    player.Save().CurrentTitleLevel = 9;
    for (const auto& [page, button, diamonds] : offers) {
        Open(page, diamonds);
        ScrollAndTap(player, button);
        player.WaitForBox();
        // The balance falls while the question stands open, to less than any of the three prices.
        // Yes must check it again, or the purchase would go through on diamonds that are gone.
        player.Save().Diamond = 5;
        player.Tap("btn_pop_Yes");
        Answer("enough diamonds");
        EXPECT_EQ(player.Save().Diamond, 5) << page;
        EXPECT_EQ(player.Save().Currency, 30'000) << page;
        EXPECT_EQ(player.Save().expDoubleTime, 0) << page;
        EXPECT_THAT(player.Save().avatarList, testing::Not(testing::Contains("S2"))) << page;
    }
}

TEST_F(StoreJourney, OneDiamondFewerBuysNothingAndLeadsToTheWaysOfEarning) {
    // One short of the price of 200. Yes here accepts the way to the daily page, not the purchase.
    Open("Coin", 199);
    player.Tap("1/btn_Exchange");
    Answer("enough diamonds", "btn_pop_Yes");
    EXPECT_EQ(player.Hub().destinationScene, CurrentScene::Daily);
    EXPECT_EQ(player.Hub().currentDailyPage, game::Page::Diamond);
    EXPECT_EQ(player.Save().Currency, 30'000);
    EXPECT_EQ(player.Save().Diamond, 199);
}

TEST_F(StoreJourney, APouchGivesWhatItsCardShows) {
    Open("Diamond");
    EXPECT_TRUE(player.Shows("1,300") && Has("Discount"));
    // The first purchase of the day carries a bonus: 1,300 is twice the plain 650 sold next. A day
    // later the bonus is smaller, 780 or 650 + 130, and the card must announce each amount before
    // it is paid.
    BuyForMoney("2", "1,300 diamonds");
    EXPECT_FALSE(Has("Discount"));
    BuyForMoney("2", "650 diamonds");

    player.Clock().Advance(kSecondsPerDay);
    // The page stays open over the change of day, so it has to redraw its offer by itself within
    // this wait.
    player.Wait(0.1F);
    EXPECT_TRUE(player.Shows("780") && Has("Discount"));
    BuyForMoney("2", "780 diamonds");
    EXPECT_EQ(AfterRestart().Diamond, 1300 + 650 + 780);
}

TEST_F(StoreJourney, ACancelledOrOfflinePurchaseGivesNothingAndKeepsTheBonus) {
    Open("Diamond");
    for (const char* button : {"1/btn_Buy", "2/btn_Buy"}) {
        player.Tap(button);
        player.Tap("TestStore/Window/Cancel");
        Answer("cancelled");
    }
    // Being offline is a separate way to fail: the purchase ends in a notice before the store's
    // window is used.
    player.Game().Host().SetConduct({.offline = true});
    player.Tap("2/btn_Buy");
    Answer("out of reach");

    const record::GameSave& save = AfterRestart();
    EXPECT_EQ(save.Diamond, 0);
    // An untouched purchase time is what shows that the first purchase's bonus was not used up.
    EXPECT_EQ(save.buyTime, record::kNeverBought);
    EXPECT_FALSE(player.Hub().isVIP);
}

TEST_F(StoreJourney, TheFirstCardSellsTheSubscriptionAndThenThePile) {
    Open("Diamond");
    EXPECT_TRUE(Has("1/VIP"));
    BuyForMoney("1", "VIP Club");
    EXPECT_FALSE(Has("1/VIP"));
    // The subscription brings 400 diamonds. The same card then sells a plain pile of 200, which
    // makes the 600 checked at the end.
    EXPECT_EQ(AfterRestart().Diamond, 400);
    EXPECT_TRUE(player.Hub().isVIP);

    // The top bar switches the list in place, which must not bring the badge back.
    OpenStorePage(player, "Coin");
    player.Tap("btn_menuCurrency_Diamond");
    EXPECT_FALSE(Has("1/VIP"));
    BuyForMoney("1", "200 diamonds");
    EXPECT_EQ(player.Save().Diamond, 600);
}

TEST_F(StoreJourney, EveryItemCanBeReachedAndItsDaysAddUp) {
    // Exactly the sum of the six prices: 10 + 350 + 1,000 + 350 + 1,000 + 100 = 2,810. A balance
    // of 0 at the end thus means that each was charged once.
    Open("Other", 2810);
    const record::Timestamp start = player.Hub().Now();
    // The space after the number ends it, since "for 10" alone would also fit "for 100".
    BuyItem(1, "(1 day) for 10 ");
    BuyItem(2, "(7 days) for 350 ");
    BuyItem(3, "(30 days) for 1,000 ");
    BuyItem(4, "(7 days) for 350 ");
    BuyItem(5, "(30 days) for 1,000 ");
    BuyItem(6, "for 100 ");

    const record::GameSave& save = AfterRestart();
    EXPECT_EQ(save.Diamond, 0);
    EXPECT_NEAR(save.expDoubleTime - start, kSecondsPerDay, 60);
    // The second purchase extends the first instead of replacing it: 7 + 30 = 37 days. The 60
    // seconds allow for the time that passes between the purchases.
    EXPECT_NEAR(save.removeCommision - start, 37 * kSecondsPerDay, 60);
    EXPECT_NEAR(save.removeAds - start, 37 * kSecondsPerDay, 60);
    EXPECT_EQ(save.forceBet, 10);
}

TEST_F(StoreJourney, AdRemovalIsNotSoldToWhoeverHasItForGood) {
    record::NotePayment(player.Save(), player.Hub().Now());
    // The balance covers the price of 350, so the refusal cannot come from a lack of diamonds.
    Open("Other", 350);
    ScrollAndTap(player, "Item_4/btn_Exchange");
    Answer("already gone for good");
    EXPECT_EQ(player.Save().Diamond, 350);
    EXPECT_EQ(player.Save().removeAds, record::kForGood);
}

TEST_F(StoreJourney, AFrameIsBoughtOnceAndWorn) {
    player.Save().CurrentTitleLevel = 9;
    // Enough for S2 at 2,000 and 1_3 at 100. After the first purchase 100 are left, which is why
    // S3 is refused.
    Open("Frame", 2100);
    player.Tap("S2/btn_purchase_buyframe");
    Answer("2,000 diamonds", "btn_pop_Yes");
    EXPECT_FALSE(player.CanTap("S2/btn_purchase_buyframe"));
    player.Tap("S3/btn_purchase_buyframe");
    Answer("enough diamonds");

    // However long a drag is, it turns one page.
    for (int page = 0; page < 2; ++page) {
        player.Drag({950, 300}, {100, 300});
        player.Wait(1);
    }
    player.Tap("1_3/btn_purchase_buyframe");
    Answer("100 diamonds", "btn_pop_Yes");
    EXPECT_EQ(player.Save().CurrentAvatarFrame, "1_3");
    player.Tap("btn_Frames_Next");
    player.Wait(1);
    EXPECT_TRUE(player.Shows("LV.10"));
    // The player's level of 9 is one below the LV.10 that this page shows.
    EXPECT_FALSE(player.CanTap("2_3/btn_purchase_buyframe"));

    EXPECT_THAT(AfterRestart().avatarList, testing::ElementsAre("S2", "1_3"));
    OpenStorePage(player, "Frame");
    // The frame is already owned, so its button now puts it on without a question or a charge. The
    // save and the profile in the hub must both follow.
    player.Tap("S2/btn_purchase_buyframe");
    EXPECT_EQ(FrameOn(player.Hub().profileSprite->GetObject()),
              FrameOn(*FindActive(player.Engine(), "S2/Profile").at(0)));
    EXPECT_EQ(AfterRestart().CurrentAvatarFrame, "S2");
    EXPECT_EQ(player.Save().Diamond, 0);
}

}  // namespace
}  // namespace drive
