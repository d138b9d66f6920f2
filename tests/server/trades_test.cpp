#include "backend_fixture.h"
#include "protocol/digest.h"

namespace server {
namespace {

json Ticketed(json fields = {}) {
    fields["ticket_id"] = protocol::RandomHex(16);
    return fields;
}

class Trades : public BackendTest {
protected:
    std::string Invite(const Player& from, const Player& to) {
        return Try(from, "alliance_request_send", {{"uid", to.id}});
    }

    std::string Respond(const Player& from, const Player& to, const char* answer = "accept") {
        return Try(from, "alliance_request_respond", {{"uid", to.id}, {"answer", answer}});
    }

    void Ally(const Player& a, const Player& b) {
        EXPECT_EQ(Invite(a, b), "ok");
        EXPECT_EQ(Respond(b, a), "ok");
    }

    json Status(const Player& player, const json& trade) {
        const std::string ticket = trade["ticket_id"];
        return Call(player, "ticket_status", {{"ticket_ids", ticket}})["data"][ticket];
    }
};

using Events = BackendTest;

TEST_F(Trades, ATicketIsHonouredOnceAndNeverAfterBeingReportedUndone) {
    Ally(ann, bob);
    const json trade = Ticketed();
    EXPECT_EQ(Call(ann, "alliance_collect_money", trade)["money"], 1000);
    now += 1h;
    EXPECT_EQ(Try(ann, "alliance_collect_money", trade), "alliance_collect_money_1");
    EXPECT_EQ(Status(ann, trade), (json{{"is_done", true}, {"output", R"({"money":1000})"}}));
    EXPECT_EQ(Status(bob, trade)["is_done"], false);

    const json late = Ticketed();
    EXPECT_EQ(Status(ann, late), (json{{"is_done", false}, {"output", ""}}));
    EXPECT_EQ(Try(ann, "alliance_collect_gem", late), "alliance_collect_gem_1");
    EXPECT_EQ(Try(ann, "alliance_collect_gem", {{"ticket_id", "short"}}), "alliance_collect_gem_1");
    EXPECT_EQ(Try(ann, "ticket_status", {{"ticket_ids", "short"}}), "ticket_status_1");
}

TEST_F(Trades, BuildingsRiseByWaitingOrSpeedingUp) {
    const json mine{{"building", "gold_mine"}, {"type", "vip"}};
    EXPECT_EQ(Try(ann, "building_finish_upgrade", mine), "building_finish_upgrade_1");
    EXPECT_EQ(Try(ann, "building_upgrade", Ticketed({{"building", "castle"}})), "building_upgrade_2");
    EXPECT_EQ(Call(ann, "building_upgrade", Ticketed(mine))["building_info"]["upgrading_buildings"][0],
              (json{{"name", "gold_mine"}, {"time_left", 30}}));
    EXPECT_EQ(Try(ann, "building_upgrade", Ticketed(mine)), "building_upgrade_2");
    now += 29s;
    EXPECT_EQ(Try(ann, "building_finish_upgrade", mine), "building_finish_upgrade_1");
    now += 1s;
    json info = Call(ann, "building_finish_upgrade", mine)["building_info"];
    EXPECT_EQ(info["gold_mine_level"], 1);
    EXPECT_EQ(info["gold_mine_next_next_level_building_time"], 180);
    EXPECT_EQ(info["upgrading_buildings"], json::array());

    for (int level = 1; level < info["gold_mine_max_level"]; ++level)
        Call(ann, "building_speed_up", Ticketed(mine));
    EXPECT_EQ(Try(ann, "building_speed_up", Ticketed(mine)), "building_speed_up_2");
    Ally(ann, bob);
    EXPECT_EQ(Call(ann, "alliance_info")["uncollect_money"], info["gold_box_effect"]);
    EXPECT_EQ(Call(bob, "alliance_info")["alliance_info"][0]["overall_level"], 10);
}

TEST_F(Trades, AllianceRequestsAreRefusedForEachReason) {
    Upload(bob, {});
    EXPECT_EQ(Call(ann, "alliance_recommend")["recommend_info"][0]["uid"], bob.id);
    EXPECT_EQ(Invite(ann, {.id = "99"}), "alliance_request_send_1");
    EXPECT_EQ(Invite(ann, ann), "alliance_request_send_3");
    EXPECT_EQ(Invite(ann, bob), "ok");
    EXPECT_EQ(Invite(ann, bob), "alliance_request_send_4");
    EXPECT_EQ(Invite(bob, ann), "alliance_request_send_5");
    EXPECT_EQ(Call(ann, "alliance_recommend")["recommend_info"], json::array());
    EXPECT_EQ(Call(bob, "alliance_info")["alliance_request_info"][0]["uid"], ann.id);
    EXPECT_EQ(Respond(bob, ann, "maybe"), "alliance_request_respond_2");
    EXPECT_EQ(Respond(bob, {.id = "99"}), "alliance_request_respond_3");
    EXPECT_EQ(Respond(bob, ann, "reject"), "ok");
    EXPECT_EQ(Respond(bob, ann), "alliance_request_respond_1");
    Ally(ann, bob);
    EXPECT_EQ(Invite(bob, ann), "alliance_request_send_2");

    const Player asking = Register(), asked = Register(), stranger = Register();
    Invite(asking, ann);
    Invite(ann, asked);
    for (int allies = 1; allies < 5; ++allies) Ally(ann, Register());
    EXPECT_EQ(Invite(ann, stranger), "alliance_request_send_6");
    EXPECT_EQ(Invite(stranger, ann), "alliance_request_send_7");
    EXPECT_EQ(Respond(ann, asking), "alliance_request_respond_4");
    EXPECT_EQ(Respond(asked, ann), "alliance_request_respond_5");
}

TEST_F(Trades, FriendshipGrowsYieldsAndEndsForBothSides) {
    const auto from = [](const Player& ally, int level) {
        return Ticketed({{"uid", ally.id}, {"friendship", level}});
    };
    EXPECT_EQ(Try(ann, "alliance_upgrade", from(bob, 0)), "alliance_upgrade_2");
    EXPECT_EQ(Try(ann, "alliance_collect_money", Ticketed()), "alliance_collect_money_2");
    Ally(ann, bob);
    for (int level = 1; level < 5; ++level)
        EXPECT_EQ(Call(ann, "alliance_upgrade", from(bob, level))["friendship"], level + 1);
    EXPECT_EQ(Try(bob, "alliance_upgrade", from(ann, 1)), "alliance_upgrade_3");
    EXPECT_EQ(Try(bob, "alliance_upgrade", from(ann, 5)), "alliance_upgrade_4");
    EXPECT_EQ(Call(bob, "alliance_collect_gem", Ticketed())["gem"], 5);
    EXPECT_EQ(Try(bob, "alliance_collect_gem", Ticketed()), "alliance_collect_gem_2");
    EXPECT_EQ(Call(bob, "alliance_info")["next_collect_time_left"], 3600);
    Call(ann, "alliance_remove", Ticketed({{"uid", bob.id}}));
    EXPECT_EQ(Try(bob, "alliance_remove", Ticketed({{"uid", ann.id}})), "alliance_remove_2");
}

TEST_F(Events, TheEveningEventRunsInThePlayersOwnZone) {
    json fields{{"timezone", 8 * 3600}};
    EXPECT_EQ(Call(ann, "event_info", fields)["event1_info"]["start_time_left"], 3600);
    EXPECT_EQ(Try(ann, "event_1_join", fields), "event_1_join_1");
    now += 1h;
    fields["event_id"] = Call(ann, "event_1_info", fields)["event_id"];
    EXPECT_EQ(Try(ann, "event_1_play", fields), "event_1_play_1");
    EXPECT_EQ(Call(ann, "event_1_join", fields)["end_time_left"], 3600);
    EXPECT_EQ(Try(ann, "event_1_join", fields), "event_1_join_1");
    for (int play = 0; play < 10; ++play) EXPECT_EQ(Call(ann, "event_1_play", fields)["diamond"], 1);
    EXPECT_EQ(Try(ann, "event_1_play", fields), "event_1_play_1");
    EXPECT_EQ(Call(ann, "event_1_info", fields)["status"], "joined");
    now += 1h;
    json info = Call(ann, "event_1_info", fields);
    EXPECT_EQ(info["status"], "ended");
    EXPECT_EQ(info["last_rank_info"][0]["value"], 10);
}

TEST_F(Events, TheContestPaysOnceOnTheNextDay) {
    json play{{"event_id", Call(ann, "event_2_join", {{"timezone", 0.0}})["event_id"]}};
    for (const char* result : {"win", "lose", "win"}) {
        play["result"] = result;
        Call(ann, "event_2_play", play);
        Call(ann, "game_result_report", {{"result", result}, {"diff", -2.5}});
    }
    EXPECT_EQ(Call(ann, "event_2_info")["current_value"], 2);
    EXPECT_EQ(Try(ann, "event_2_reward"), "event_2_reward_1");
    now += 12h;
    Call(ann, "event_2_join");
    EXPECT_EQ(Try(ann, "event_2_play", play), "event_2_play_1");
    EXPECT_EQ(Try(bob, "event_2_reward"), "event_2_reward_1");
    EXPECT_EQ(Call(ann, "event_2_reward")["prize"], 15);
    EXPECT_EQ(Try(ann, "event_2_reward"), "event_2_reward_1");
    EXPECT_EQ(Call(ann, "event_2_info")["rewarded"], true);
}

}  // namespace
}  // namespace server
