/*
 * Plays whole client calls against a server::Server started by the fixture, and in the last test
 * against a Gateway whose answers are written by hand. A call names a target or an inbox for its
 * outcome; the test gets the answer with Take, and only then reads the values the call left in
 * VintrelGamble. Each fixture test starts with ada signed in, and those that need a second player
 * bring Bob.
 */
#include <gmock/gmock.h>

#include "device.h"
#include "gateway.h"
#include "protocol/receipt.h"
#include "server/server.h"

namespace vintrel::testing {
namespace {

using ::testing::HasSubstr;

server::Options WithAnOffer() {
    server::Options options = BackendOptions();
    options.offers = {
        {"survey", "A survey", "Five questions", "https://example.org/a.png", "org.example", 20}};
    return options;
}

class Service : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(ada.Login()); }

    /// A second player, named Bob, with a standing.
    void BringBob(Device& bob) {
        // Set before Login, so that the server sees another account than ada's.
        bob.host.signIn = "platform-secret-2,Bob,";
        ASSERT_TRUE(bob.Login());
        bob->UploadUserName("Bob", bob.Inbox(), "ok", "failed");
        bob.Take();
        ASSERT_TRUE(bob.Upload("{}", {.level = 4,
                                      .coin = 2.5e40,
                                      .diamond = 7,
                                      .title = 2,
                                      .plays = 30,
                                      .wins = 11,
                                      .headFrame = "S3",
                                      .coin_Level = 5}));
    }

    // The order of these members matters: the device needs the server's address, and gamble refers
    // into the device.
    server::Server server{WithAnOffer()};
    Device ada{server.Url()};
    VintrelGamble& gamble = ada.Gamble();
};

// A query alone leaves the cooldown at 0. The sign-in starts it and counts as day 1, and a second
// try is refused.
TEST_F(Service, SignsInOnceADay) {
    gamble.QueryGambleSignIn(ada.Target());
    ASSERT_TRUE(ada.Take<bool>());
    EXPECT_FALSE(gamble.IsSignInToday());
    EXPECT_EQ(gamble.SignInCooldown(), 0);

    gamble.GambleSignIn(ada.Target());
    ASSERT_TRUE(ada.Take<bool>());
    EXPECT_TRUE(gamble.IsSignInToday());
    EXPECT_EQ(gamble.SignInContinuous(), 1);
    EXPECT_EQ(gamble.SignInElapsed(), 1);
    EXPECT_GT(gamble.SignInCooldown(), 0);

    gamble.GambleSignIn(ada.Target());
    EXPECT_FALSE(ada.Take<bool>());
}

TEST_F(Service, ChestsCoolDownApartAndOnlyWithinARun) {
    gamble.GambleTreasureOpen(ada.Target(), VintrelGamble::MEMBER_VIP);
    ASSERT_TRUE(ada.Take<bool>());
    const float wait = gamble.TreasureCooldownVIP();
    EXPECT_GT(gamble.TreasureRewardVIP(), 0);
    EXPECT_EQ(gamble.TreasureReward(), 0);
    EXPECT_EQ(gamble.TreasureCooldown(), 0);
    ada.engine.clock.Advance(60);
    EXPECT_EQ(gamble.TreasureCooldownVIP(), wait - 60);
    // The clock is now 60 seconds past the end of the wait, and the cooldown stops at 0 instead of
    // going negative.
    ada.engine.clock.Advance(wait);
    EXPECT_EQ(gamble.TreasureCooldownVIP(), 0);

    // The server's clock has not moved.
    gamble.GambleTreasureOpen(ada.Target(), VintrelGamble::MEMBER_VIP);
    EXPECT_FALSE(ada.Take<bool>());
    EXPECT_EQ(gamble.TreasureRewardVIP(), 0);

    // The local waiting time is lost with the restart. The query brings it back in full, because
    // the server's clock still stands where it was at the opening.
    ada.Restart();
    EXPECT_EQ(ada.Gamble().TreasureCooldownVIP(), 0);
    ada.Gamble().QueryGambleTreasure(ada.Target());
    ASSERT_TRUE(ada.Take<bool>());
    EXPECT_EQ(ada.Gamble().TreasureCooldownVIP(), wait);
    EXPECT_GT(ada.Gamble().TreasureReward(), 0);
}

TEST_F(Service, OtherPlayersShowInBothRankingsAndAsOpponents) {
    Device bob(server.Url());
    BringBob(bob);
    // Bob's 2.5e40 coins put ada's 900 second, but her 8 diamonds beat his 7, so the two rankings
    // order the players differently.
    ASSERT_TRUE(ada.Upload("{}", {.coin = 900, .diamond = 8, .plays = 2, .wins = 1}));

    gamble.QueryGambleRanking(ada.Target());
    ASSERT_TRUE(ada.Take<bool>());
    EXPECT_EQ(gamble.RankingCoin().myRanking, 2);
    EXPECT_EQ(gamble.RankingCoin().myValue, 900);
    EXPECT_EQ(gamble.RankingDiamond().myRanking, 1);
    EXPECT_EQ(gamble.RankingPlay().rankingDatas.at(0).value, 30);
    // The level of 4 that Bob uploaded comes back as titleLevel, and his coins are given beside
    // the wins that order this list.
    const auto row = gamble.RankingWin().rankingDatas.at(0);
    EXPECT_EQ(std::tie(row.uid, row.name, row.value, row.coin, row.title, row.titleLevel, row.playCount,
                       row.winCount, row.coin_Level, row.headFrame),
              std::make_tuple(bob->GetUID(), "Bob", 11.0, 2.5e40, 2, 4, 30, 11, 5, "S3"));

    gamble.QueryRandomUser(ada.Target());
    ASSERT_TRUE(ada.Take<bool>());
    // An opponent comes without his coins: 0, though Bob has 2.5e40.
    const Friend opponent = gamble.GetRandomUsers().at(0);
    EXPECT_EQ(std::tie(opponent.name, opponent.titleLevel, opponent.headFrame, opponent.coin),
              std::make_tuple("Bob", 4, "S3", 0.0));

    ada->QueryRanking(ada.Inbox(), "ok", "failed");
    const auto second = ada.Take<Vintrel::Ranking>().diamond.order.at(1);
    EXPECT_EQ(std::tie(second.name, second.value), std::make_tuple("Bob", 7));
    // An id of 0 in the same request does not keep Bob's score out of the answer.
    ada->QueryScore({second.gameID, "0"}, ada.Inbox(), "ok", "failed");
    EXPECT_THAT(ada.Take<std::string>(), HasSubstr("Bob"));
}

TEST_F(Service, AnInvitationIsRewardedOnce) {
    Device bob(server.Url());
    BringBob(bob);
    // This query must come first: it fetches the invite code, which Bob then sends twice, once
    // accepted and once refused.
    gamble.QueryGambleInvite(ada.Target());
    ASSERT_TRUE(ada.Take<bool>());
    for (const bool accepted : {true, false}) {
        bob.Gamble().GambleInvite(bob.Target(), gamble.GetInviteCode());
        EXPECT_EQ(bob.Take<bool>(), accepted);
    }

    gamble.QueryGambleInvite(ada.Target());
    ASSERT_TRUE(ada.Take<bool>());
    EXPECT_EQ(gamble.GetInviteRewardCount(), 1);
    const Friend guest = gamble.GetInviteFriends().at(0);
    EXPECT_EQ(std::tie(guest.name, guest.coin, guest.title, guest.plays, guest.wins, guest.coin_Level),
              std::make_tuple("Bob", 2.5e40, 2, 30, 11, 5));
    // Payment moves the one reward from the open count to the received count, and a second claim
    // finds nothing left.
    for (const bool paid : {true, false}) {
        gamble.ReceiveGambleInvite(ada.Target());
        EXPECT_EQ(ada.Take<bool>(), paid);
    }
    EXPECT_EQ(gamble.GetInviteRewardCount(), 0);
    EXPECT_EQ(gamble.GetReceivedInviteRewardCount(), 1);
    gamble.ReceiveGambleExtraInvite(ada.Target());
    EXPECT_FALSE(ada.Take<bool>());
}

TEST_F(Service, OnlyAnAcceptedNameIsStored) {
    Device bob(server.Url());
    BringBob(bob);
    ada->UploadUserName("Adelheid", ada.Inbox(), "ok", "other");
    // Both names are sent before an answer is taken. The outcome that should not occur goes to
    // "other", so it cannot pass for the expected one.
    ada->UploadUserName("Bob", ada.Inbox(), "other", "failed");
    ada.Take();
    EXPECT_EQ(ada.Take<int>("failed"), ERROR_CODE_USER_NAME_DUPLICATE);
    ada->UploadUserName("?", ada.Inbox(), "other", "failed");
    EXPECT_EQ(ada.Take<int>("failed"), ERROR_CODE_USER_NAME_FORMAT);
    ada.Restart();
    EXPECT_EQ(ada->GetUserName(), "Adelheid");
}

TEST_F(Service, ReceiptsAndMissionsPayOnce) {
    const std::string receipt = R"({"orderId": "1", "productId": "pile"})";
    const std::string signature = protocol::ReceiptSignature(receipt, kHashKey);
    gamble.VerifyPurchase(receipt, signature, ada.Target());
    EXPECT_TRUE(ada.Take<bool>());
    // VerifyPurchase has already used up this order, and the same receipt is refused here too: an
    // order pays once across both calls.
    ada->PurchaseComplete(receipt, signature, ada.Inbox(), "ok", "failed");
    EXPECT_EQ(ada.Take<int>("failed"), ERROR_CODE_IRREGULAR);

    ada->LoadMissionWall(ada.Inbox(), "ok", "failed");
    const Vintrel::Mission mission = ada.Take<std::vector<Vintrel::Mission>>().at(0);
    EXPECT_EQ(mission.iconUrl, "https://example.org/a.png");
    ada->CompleteMission(mission.id, ada.Inbox(), "ok", "failed");
    EXPECT_EQ(ada.Take<int>(), 20);
    ada->CompleteMission(mission.id, ada.Inbox(), "ok", "failed");
    EXPECT_EQ(ada.Take<int>("failed"), ERROR_CODE_IRREGULAR);
}

TEST(ServiceAnswers, OfTheWrongShapeGiveEmptyData) {
    Gateway gateway;
    Device device(gateway.Url());
    // The coin part has a text as its rank and a number as its list, and yields no rows. In the
    // gem part null still takes up row 0, so the avatars are rows 1 and 2; the file address is
    // dropped and the https one kept.
    gateway.Answer("game_rank", R"({"result": true, "payload": {"data": {"coin": {"rank": "x", "list": 3},
        "gem": {"list": [null, {"avatar": "file:///etc/passwd"}, {"avatar": "https://a/b"}]}}}})");
    device.Gamble().QueryGambleRanking(device.Target());
    ASSERT_TRUE(device.Take<bool>());
    EXPECT_TRUE(device.Gamble().RankingCoin().rankingDatas.empty());
    const auto& rows = device.Gamble().RankingDiamond().rankingDatas;
    EXPECT_EQ(rows.at(1).imageURL, "");
    EXPECT_EQ(rows.at(2).imageURL, "https://a/b");
}

}  // namespace
}  // namespace vintrel::testing
