/*
 * Delivers the store's answers as the host would and checks the save, the prices and the
 * membership that follow. The answers differ in layout: a purchase has its success first and its
 * product third, a subscription has its seconds second and its product fourth, and a row of the
 * subscription query starts with the product. Restarts between delivery and check show what was
 * really saved.
 */
#include "flow/flow_fixture.h"

namespace game {
namespace {

using testing::HasSubstr;
using StoreTest = FlowTest;
using Fields = Store::Fields;
using Rows = Store::Rows;

constexpr const char* kPile = "pomquill.product.gem.pile";
constexpr const char* kPouch = "pomquill.product.gem.pouch";
constexpr const char* kVip = "pomquill.product.vip";

TEST_F(StoreTest, PacksPayTheirBonusAndSurviveARestart) {
    Deliver("onPurchaseItem", Fields{"true", "-", kPouch});
    EXPECT_THAT(Reply(), HasSubstr("1,300 diamonds"));
    EXPECT_EQ(player.Save().lastPurchase, 0);

    player.Clock().Advance(record::kSecondsPerDay);
    player.Step();
    Deliver("onPurchaseItem", Fields{"true", "-", kPile});
    // After the restart the values come from the stored save, not from memory: 1,300 and 240 make
    // 1,540 diamonds.
    RestartToMenu();
    EXPECT_EQ(player.Save().Diamond, 1300 + 240);
    EXPECT_EQ(player.Save().lastPurchase, 1);
    EXPECT_EQ(player.Save().removeAds, record::kForGood);
}

TEST_F(StoreTest, OnlyAWholeTrueAnswerPays) {
    const record::GameSave before = player.Save();
    // In turn: no fields, too few fields, two first fields other than "true", and a product that
    // is not sold. Each goes through all three callbacks, and the whole save is compared, so a
    // change to one field is enough to fail.
    for (const Fields& answer : {Fields{}, Fields{"true"}, Fields{"false", "-", kPile},
                                 Fields{"error", "-", kPile}, Fields{"true", "-", "other"}}) {
        Deliver("onPurchaseItem", answer);
        Deliver("onSubscribeItem", answer);
        Deliver("onQuerySubscription", Rows{answer});
    }
    EXPECT_EQ(player.Save(), before);
    EXPECT_THAT(Reply(), HasSubstr("cancelled"));
}

TEST_F(StoreTest, PricesAreSplitAtTheFirstDigit) {
    // "NT$1,030.00" splits into "NT$" and "1,030.00", while "Free" has no digit and is all sign.
    // The empty row between them must not keep the row after it from being read.
    Deliver("onQueryItems", Rows{{kPouch, "-", "NT$1,030.00"}, {}, {kPile, "-", "Free"}});
    EXPECT_EQ(Hub().store.PriceOf(1).sign, "NT$");
    EXPECT_EQ(Hub().store.PriceOf(1).amount, "1,030.00");
    EXPECT_EQ(Hub().store.PriceOf(0).sign, "Free");
    EXPECT_TRUE(player.Listens(CurrentScene::Menu));
}

TEST_F(StoreTest, AMembershipLastsUntilItsEndAndAPastEndIsNoMembership) {
    // The field holds seconds from now: 172,800 is two days, so moving the clock by two days
    // reaches the end.
    Deliver("onSubscribeItem", Fields{"true", "172800", "-", kVip});
    EXPECT_EQ(player.Save().Diamond, 400);
    RestartToMenu();
    EXPECT_TRUE(Hub().isVIP);

    player.Clock().Advance(2 * record::kSecondsPerDay);
    player.Step();
    EXPECT_FALSE(Hub().isVIP);

    // An end that is no number leaves the date at 0, which means no membership.
    Deliver("onQuerySubscription", Rows{{kVip, "true", "soon"}});
    EXPECT_EQ(player.Save().vipExpirationDate, 0);
    Deliver("onQuerySubscription", Rows{{kVip, "true", "172800"}});
    EXPECT_TRUE(Hub().isVIP);
}

TEST_F(StoreTest, OfferRewardsShowTheirRunningTotal) {
    // 0 and -3 pay nothing and raise no box, so the totals are 5 and then 5 + 10 = 15. The blanks
    // around the expected numbers keep " 5 " from matching within "15".
    for (const int diamonds : {5, 0, -3, 10}) Deliver("OnMissionWallBack", diamonds);
    EXPECT_THAT(Reply(), HasSubstr(" 5 "));
    EXPECT_THAT(Reply(), HasSubstr(" 15 "));
    RestartToMenu();
    EXPECT_EQ(player.Save().Diamond, 15);
}

}  // namespace
}  // namespace game
