/*
 * Runs the buildings, alliances and timed events of two players, Ada and Bob, whose devices share
 * one gateway and backend. The server reads a manual clock, so hours and days pass when a test
 * says so, while a device's own countdowns follow its engine. Most steps go through Do, which
 * sends one operation as Ada and waits for its yes or no; the results are then read from her
 * client. The later trade tests make the gateway lose, stall or refuse answers and restart the
 * device, to show that a recorded trade is settled once.
 */
#include <cstdlib>
#include <set>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "device.h"
#include "gateway.h"

namespace vintrel::testing {
namespace {

using ::testing::HasSubstr;

/// Puts the process in a time zone for as long as it lives.
class TimeZone {
public:
    explicit TimeZone(const char* zone) {
        // The former value is copied before setenv, which may invalidate the pointer that getenv
        // returned.
        if (const char* former = std::getenv("TZ")) former_ = former;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~TimeZone() {
        // A zone that was not set before is removed again, since an empty TZ is not the same as
        // none.
        former_ ? setenv("TZ", former_->c_str(), 1) : unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> former_;
};

/// Two players on one backend, at 16:00 in their time zone of UTC+8.
class Economy : public ::testing::Test {
protected:
    Economy() {
        // Bob's sign-in is changed before he logs in; otherwise both devices would present the
        // same account.
        bob.host.signIn = "platform-secret-2,Bob,";
        EXPECT_TRUE(ada.Login() && bob.Login() && ada.Upload("{}", {.coin = 1}) &&
                    bob.Upload("{}", {.level = 7, .coin = 1}));
    }

    server::Options Options() {
        server::Options options = BackendOptions();
        // The server calls back into the fixture's clock, so the clock has to be declared before
        // the gateway and outlive it.
        options.clock = [this] { return clock.Now(); };
        return options;
    }

    VintrelGamble& Ada() { return ada.Gamble(); }
    AnswerTarget Target() { return ada.Target(ConnectionErrors()); }
    static std::string Uid(Device& device) { return std::to_string(device->GetUID()); }

    /// Makes a request as Ada, and waits for its result.
    template <class Operation, class... Arguments>
    bool Do(Operation operation, const Arguments&... arguments) {
        (Ada().*operation)(Target(), arguments...);
        // Default arguments do not apply through a member pointer, so callers of Do spell out even
        // an empty last argument.
        return ada.Take<bool>();
    }

    // Makes the alliance from both sides, an invitation by Ada and an acceptance by Bob. Ada's
    // client has not queried the result yet; a test that reads her allies does that first.
    void Ally() {
        ASSERT_TRUE(Do(&VintrelGamble::InviteAlliance, Uid(bob)));
        bob.Gamble().RespondAlliance(bob.Target(), Uid(ada), true);
        ASSERT_TRUE(bob.Take<bool>());
    }

    bool SpeedUp(const std::string& building, const std::string& userData = "") {
        return Do(&VintrelGamble::UpgradeBuildingImmediately, building, userData);
    }

    int LevelOf(const std::string& building) {
        // The query comes first because GetBuildingData answers from what the client already
        // holds.
        EXPECT_TRUE(Do(&VintrelGamble::QueryBuildingInfo));
        return Ada().GetBuildingData(building).currentLevel;
    }

    // Gives the newest request for the action, whose payload is itself JSON text. At least one
    // must have been seen, as back() needs a non-empty list.
    nlohmann::json LastPayload(const std::string& action) {
        return nlohmann::json::parse(gateway.Seen(action).back().at("payload"));
    }

    static constexpr Trade kSpeedUp = Trade::UpgradeBuildingImmediately;
    // POSIX counts zones westward, so "-8" means eight hours ahead of UTC. The zone comes first so
    // that it holds while the other members are built and used.
    TimeZone zone{"<+08>-8"};
    // 1,800,000,000 leaves 28,800 seconds when divided by 86,400, which is 08:00 UTC and 16:00 in
    // the zone above.
    engine::ManualClock clock{1'800'000'000};
    Gateway gateway{Options()};
    Device ada{gateway.Url()};
    Device bob{gateway.Url()};
};

TEST_F(Economy, AnUpgradeCountsDownAndIsFinishedOnlyWhenItsTimeIsUp) {
    // Before anything has been fetched, a building reads as a blank record with a maximum level of
    // 0.
    EXPECT_EQ(Ada().GetBuildingData("gold_mine").maxLevel, 0);
    ASSERT_TRUE(Do(&VintrelGamble::UpgradeBuilding, "gold_mine", "normal", ""));
    const BuildingData mine = Ada().GetBuildingData("gold_mine");
    EXPECT_TRUE(mine.isUpgrading);
    EXPECT_EQ(std::tuple(mine.nextLevel, mine.secondLevel, mine.maxLevel), std::tuple(1, 2, 10));
    EXPECT_EQ(
        std::tuple(mine.nextEffect, mine.upgradeSecondCost, mine.upgradeTime, mine.immediateUpgradeCost),
        std::tuple(2000, 20'000, 60, 5));
    EXPECT_FALSE(Ada().GetBuildingData("gold_box").isUpgrading);
    EXPECT_EQ(Ada().GetBuildingData("castle").maxLevel, 0);
    // The upgrade takes 60 seconds, so 45 leave 15. Another 45 stop the countdown at 0 rather than
    // at -30, and the copied record follows along.
    ada.engine.Step(1, 45);
    EXPECT_NEAR(mine.upgradeRemainTime.Remaining(), 15, 0.5);
    ada.engine.Step(1, 45);
    EXPECT_EQ(mine.upgradeRemainTime.Remaining(), 0);

    // The device has counted 90 seconds, but the server's clock has not moved, so a second upgrade
    // and the completion are both refused.
    EXPECT_FALSE(Do(&VintrelGamble::UpgradeBuilding, "gold_mine", "vip", ""));
    // A trade that the server refuses outright does not stay recorded.
    EXPECT_FALSE(Ada().HasUnaccomplishedTrade(Trade::UpgradeBuilding, "gold_mine"));
    EXPECT_FALSE(Do(&VintrelGamble::ApplyBuilding, "gold_mine"));
    clock.Advance(60);
    EXPECT_TRUE(Do(&VintrelGamble::ApplyBuilding, "gold_mine"));
    EXPECT_TRUE(SpeedUp("gold_mine"));
    // The finished upgrade gave level 1 and the immediate one adds the second.
    EXPECT_EQ(Ada().GetBuildingData("gold_mine").currentLevel, 2);
    EXPECT_FALSE(SpeedUp("castle"));
}

TEST_F(Economy, AlliesAreFoundRaisedCollectedFromAndRemoved) {
    ASSERT_TRUE(Do(&VintrelGamble::QueryAllianceRecommend));
    ASSERT_EQ(Ada().GetRecommendAlliance().size(), 1U);
    EXPECT_EQ(Ada().GetRecommendAlliance()[0].uid, Uid(bob));
    EXPECT_EQ(Ada().GetRecommendAlliance()[0].titleLevel, 7);
    EXPECT_FALSE(Do(&VintrelGamble::InviteAlliance, Uid(ada)));
    EXPECT_FALSE(Do(&VintrelGamble::GainGold));
    EXPECT_FALSE(Do(&VintrelGamble::UpgradeAlliance, Uid(bob), ""));
    // Bob is no ally yet, so the request goes out with friendship 0 and is refused.
    EXPECT_EQ(LastPayload("alliance_upgrade")["friendship"], 0);

    bob.Gamble().InviteAlliance(bob.Target(), Uid(ada));
    ASSERT_TRUE(bob.Take<bool>() && Do(&VintrelGamble::QueryAllianceInfo));
    EXPECT_EQ(Ada().GetInviteMeAlliance().size(), 1U);
    EXPECT_TRUE(Do(&VintrelGamble::RespondAlliance, Uid(bob), false));
    // Declining used up the invitation, so it can no longer be accepted.
    EXPECT_FALSE(Do(&VintrelGamble::RespondAlliance, Uid(bob), true));

    Ally();
    ASSERT_TRUE(Do(&VintrelGamble::QueryAllianceInfo) && Do(&VintrelGamble::UpgradeAlliance, Uid(bob), ""));
    // No query follows the upgrade, so these are the values the client holds after the upgrade's
    // own answer.
    const AllianceData ally = Ada().GetMyAlliance().at(0);
    EXPECT_EQ(std::pair(ally.friendshipLevel, ally.friendshipCost), std::pair(2, 20));
    EXPECT_EQ(std::pair(Ada().GetReceivableGold(), Ada().GetGemBoxMax()), std::pair(1000.0, 5));
    ASSERT_TRUE(Do(&VintrelGamble::GainGold) && Do(&VintrelGamble::GainGem) &&
                Do(&VintrelGamble::QueryAllianceInfo));
    EXPECT_EQ(std::pair(Ada().GetGainedGold(), Ada().GetGainedGem()), std::pair(2000.0, 2));
    EXPECT_NEAR(Ada().GetReceivableCoolDown(), 3600, 1);
    EXPECT_FALSE(Do(&VintrelGamble::GainGem));

    EXPECT_TRUE(Do(&VintrelGamble::RemoveAlliance, Uid(bob), ""));
    EXPECT_FALSE(Do(&VintrelGamble::RemoveAlliance, Uid(bob), ""));
}

TEST_F(Economy, ATradeUnderWayBlocksOnlyItsOwnKindAndTarget) {
    for (const char* building : {"gold_box", "gem_box", "gold_box"})
        Ada().UpgradeBuilding(Target(), building, "normal");
    // The three calls go out without waiting. The second "gold_box" is turned down before the
    // other two are answered, so its refusal is the first to be taken.
    EXPECT_FALSE(ada.Take<bool>()) << "the repeated one, at once";
    // Trades are recorded under the kind followed by the target, which is why two buildings can be
    // upgraded side by side.
    const nlohmann::json queue = ada->GetAppendData("gambleData")["trade"];
    EXPECT_TRUE(queue.contains("UpgradeBuildinggold_box") && queue.contains("UpgradeBuildinggem_box"));
    ASSERT_TRUE(ada.RunUntil([&] { return ada.heard["ok"].size() == 2; }));
    for (const std::any& answer : ada.heard["ok"]) EXPECT_TRUE(std::any_cast<bool>(answer));

    // An action that matches no trade gives UpgradeBuilding and a log entry rather than an
    // exception, so the result alone does not prove a match.
    EXPECT_EQ(Ada().generateAction("system_ping"), Trade::UpgradeBuilding);
    EXPECT_THAT(ada.host.log, HasSubstr("generateAction failed, action system_ping"));
    EXPECT_EQ(Ada().getSubType(ada->NewRequest("alliance_request_send", {{"uid", "7"}})), "");
}

TEST_F(Economy, ATradeWhoseAnswerWasLostIsSettledOnceAfterARestart) {
    Ally();
    // The server carries out the collection but its answer never reaches Ada, so her record stays
    // open.
    gateway.LoseAnswers("alliance_collect_money");
    EXPECT_FALSE(Do(&VintrelGamble::GainGold));
    gateway.Release();
    ada.Restart();

    EXPECT_FALSE(Do(&VintrelGamble::GainGold));
    // The count is still 1: the open record survived the restart and stopped the second collection
    // before it was sent.
    EXPECT_EQ(gateway.Seen("alliance_collect_money").size(), 1U);
    ASSERT_TRUE(Do(&VintrelGamble::AccomplishTrade, Trade::GainGold, ""));
    const TradeInfo info = Ada().GetLatestAccomplishedTrade().value();
    EXPECT_EQ(std::tuple(info.isDone, info.gainGoldValue, info.gainGemValue), std::tuple(true, 1000, 0));

    ada.Restart();
    EXPECT_FALSE(Do(&VintrelGamble::AccomplishTrade, Trade::GainGold, ""));
    EXPECT_THAT(ada.host.log, HasSubstr("no unaccomplished Trade 「GainGold」"));
    // The second settling found no record and sent nothing, leaving a single status request.
    EXPECT_EQ(gateway.Seen("ticket_status").size(), 1U);
}

TEST_F(Economy, ATradeThatNeverArrivedIsReportedAsNotDoneAndCanBeMadeAgain) {
    gateway.Stall("building_speed_up");
    Ada().UpgradeBuildingImmediately(Target(), "crown", "paid 5");
    // The request must be on its way before the restart, or there would be no ticket to look for.
    ASSERT_TRUE(ada.RunUntil([&] { return !gateway.Seen("building_speed_up").empty(); }));
    const std::string ticket = LastPayload("building_speed_up")["ticket_id"];
    // The ticket was uploaded with the user's data while the trade itself was still unanswered.
    // That is how the restarted device knows of it.
    EXPECT_THAT(gateway.Seen("user_update").back().at("payload"), HasSubstr(ticket));
    ada.Restart();
    // The gateway is released after the restart, so the old device is gone before anything is
    // answered again.
    gateway.Release();

    ASSERT_TRUE(Do(&VintrelGamble::AccomplishTrade, kSpeedUp, "crown"));
    EXPECT_FALSE(Ada().GetLatestAccomplishedTrade()->isDone);
    EXPECT_EQ(Ada().GetLatestAccomplishedTrade()->userData, "paid 5");
    // The restarted generator repeats the cancelled ticket, which the server refuses.
    EXPECT_TRUE(SpeedUp("crown"));
    // One level was gained although two speed-ups were begun, so the first never took effect.
    EXPECT_EQ(LevelOf("crown"), 1);
}

TEST_F(Economy, ATradeStaysRecordedUntilTheServerHasToldItsOutcome) {
    gateway.Refuse("building_speed_up", "building_speed_up_1");
    EXPECT_FALSE(SpeedUp("crown"));
    std::set<std::string> payloads;
    // A set keeps distinct payloads, so its size shows that each of the kTicketTries attempts was
    // sent with a different payload.
    for (const protocol::Form& form : gateway.Seen("building_speed_up")) payloads.insert(form.at("payload"));
    EXPECT_EQ(payloads.size(), std::size_t{Trades::kTicketTries});

    // A successful reply without an outcome settles nothing, so the trade stays recorded. The
    // ticket_status_1 refusal below does count as an answer and clears it.
    gateway.Answer("ticket_status", R"({"result":true,"payload":{"data":{}}})");
    EXPECT_FALSE(Do(&VintrelGamble::AccomplishTrade, kSpeedUp, "crown"));
    EXPECT_TRUE(Ada().HasUnaccomplishedTrade(kSpeedUp, "crown"));
    gateway.Refuse("ticket_status", "ticket_status_1");
    EXPECT_TRUE(Do(&VintrelGamble::AccomplishTrade, kSpeedUp, "crown"));
    EXPECT_FALSE(Ada().HasUnaccomplishedTrade(kSpeedUp, "crown"));

    // The record is uploaded before the trade. When that upload is refused, the collection is not
    // sent at all, yet the trade stays recorded.
    gateway.Refuse("user_update", "common_5");
    EXPECT_FALSE(Do(&VintrelGamble::GainGem));
    EXPECT_TRUE(Ada().HasUnaccomplishedTrade(Trade::GainGem, ""));
    EXPECT_TRUE(gateway.Seen("alliance_collect_gem").empty());
}

TEST_F(Economy, ChecksThatAreOutTogetherEachSettleTheirOwnTradeOnce) {
    // Leaves two open trades with opposite outcomes: "crown" was done but its answer was lost,
    // while "badge" was refused with an error that does not settle it.
    gateway.LoseAnswers("building_speed_up");
    SpeedUp("crown", "done");
    gateway.Refuse("building_speed_up", "common_5");
    SpeedUp("badge", "not done");
    gateway.Release();

    struct Witness : engine::Component {
        Witness(VintrelGamble& gamble, std::multiset<std::string>& heard) {
            Expose<bool>("answer", [&](bool ok) {
                // The latest trade is read at the moment of each answer, because the next answer
                // replaces it. It is looked into only after a yes.
                const auto& info = gamble.GetLatestAccomplishedTrade();
                heard.insert(ok ? fmt::format("{} {} {}", info->subType, info->isDone, info->userData)
                                : "no");
            });
        }
    };
    std::multiset<std::string> heard;
    ada.Inbox()->Add<Witness>(Ada(), heard);
    // "crown" is asked for twice at once: one check settles it and the other hears "no".
    for (const char* building : {"crown", "badge", "crown"}) {
        Ada().AccomplishTrade({&ada, ada.Inbox(), "answer"}, kSpeedUp, building);
    }
    ASSERT_TRUE(ada.RunUntil([&] { return heard.size() == 3; }));
    // A multiset is sorted, so the expected order holds whichever answer arrives first.
    EXPECT_THAT(heard, ::testing::ElementsAre("badge false not done", "crown true done", "no"));
}

TEST_F(Economy, TheEveningEventIsJoinedAndPlayedInItsHourOrInDeveloperMode) {
    ASSERT_TRUE(Do(&VintrelGamble::QueryAllEventInfo, true));
    EXPECT_EQ(LastPayload("event_info").dump(), R"({"timezone":28800})");
    EXPECT_EQ(std::pair(Ada().GetEvent01State(), Ada().GetEvent02State()),
              std::pair(std::string("ended"), std::string("started")));
    // The evening event begins at 21:00, five hours after 16:00.
    EXPECT_NEAR(Ada().GetEvent01StartRemain(), 5 * 3600, 1);
    EXPECT_FALSE(Do(&VintrelGamble::JoinEvent01, false));

    ada->SetDevDebug(true);
    EXPECT_FALSE(Do(&VintrelGamble::CompleteEvent01, true));
    ASSERT_TRUE(Do(&VintrelGamble::JoinEvent01, true) && Do(&VintrelGamble::CompleteEvent01, true));
    // Developer mode sends a different zone: 08:00 UTC less 11 hours is 21:00, the hour in which
    // the event is open.
    EXPECT_EQ(LastPayload("event_1_play")["timezone"], -11 * 3600);
    EXPECT_EQ(Ada().GetEvent01BonusGem(), 1);
    ASSERT_TRUE(Do(&VintrelGamble::QueryEvent01Info, true));
    EXPECT_EQ(Ada().GetEvent01State(), "joined");
    EXPECT_EQ(Ada().GetEvent01Ranking().rankingDatas.at(0).uid, ada->GetUID());

    clock.Advance(3600);
    ASSERT_TRUE(Do(&VintrelGamble::QueryEvent01Info, true));
    EXPECT_EQ(Ada().GetEvent01State(), "ended");
    EXPECT_EQ(Ada().GetEvent01Ranking().myValue, 1) << "the last round's ranking";
}

TEST_F(Economy, TheDailyContestPaysOnceOnTheNextDay) {
    ASSERT_TRUE(Do(&VintrelGamble::JoinEvent02));
    // The whole text is compared, so the number's type counts too: this request carries 28800.0
    // where event_info carries 28800.
    EXPECT_EQ(LastPayload("event_2_join").dump(), R"({"timezone":28800.0})");
    EXPECT_FALSE(Do(&VintrelGamble::JoinEvent02));
    // This operation takes its target last, so it cannot go through Do.
    Ada().CompleteEvent02(VintrelGamble::RESULT_WIN, Target());
    EXPECT_TRUE(ada.Take<bool>());
    // The contest runs until midnight, eight hours after 16:00, and its reward is refused before
    // then.
    EXPECT_NEAR(Ada().GetEvent02EndRemain(), 8 * 3600, 1);
    EXPECT_FALSE(Do(&VintrelGamble::ReceiveEvent02));

    clock.Advance(24 * 3600);
    ASSERT_TRUE(Do(&VintrelGamble::QueryEvent02Info));
    EXPECT_EQ(std::pair(Ada().GetEvent02RewardGem(), Ada().IsEvent02RewardReceived()), std::pair(10, false));
    EXPECT_TRUE(Do(&VintrelGamble::ReceiveEvent02) && Ada().IsEvent02RewardReceived());
    EXPECT_FALSE(Do(&VintrelGamble::ReceiveEvent02));

    Ada().ReportResult(VintrelGamble::RESULT_LOSE, -250);
    // Reporting a result takes no answer target, so the test waits for the request to show up at
    // the gateway.
    ASSERT_TRUE(ada.RunUntil([&] { return !gateway.Seen("game_result_report").empty(); }));
    EXPECT_EQ(LastPayload("game_result_report").dump(), R"({"diff":-250.0,"result":"lose"})");
}

}  // namespace
}  // namespace vintrel::testing
