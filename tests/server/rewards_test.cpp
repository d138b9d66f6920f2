/*
 * Checks the daily sign-ins, the chests and the invitations, with a clock, now, that the tests
 * move by hand. What a sign-in is worth depends on the local day, so the time zone matters as much
 * as the clock; it belongs to the whole process and is set for each test and put back after it.
 * Several tests let a cooldown run out before they expect a refusal, so that the refusal can have
 * no other cause than the request's id.
 */
#include <cstdlib>
#include <future>

#include "backend_fixture.h"

namespace server {
namespace {

class Rewards : public BackendTest {
protected:
    // Central European time, spelled out so that no zone file is needed.
    Rewards() { SetZone("CET-1CEST,M3.5.0,M10.5.0/3"); }
    // The zone would otherwise carry over to whatever test runs next in this process.
    ~Rewards() override { SetZone("UTC"); }

    static void SetZone(const char* zone) {
        // Changing the environment while other threads read it is undefined, so the zone is set
        // before a test starts its threads. In these zone texts the sign is turned round: CET-1 is
        // one hour ahead of UTC.
        setenv("TZ", zone, 1);
        tzset();
    }

    json Open(const char* type, const char* requestId = "") {
        json fields{{"type", type}};
        // An empty id leaves the field out of the request altogether.
        if (*requestId) fields["request_id"] = requestId;
        return Call(ann, "treasure_open", fields);
    }
};

TEST_F(Rewards, SignInCyclesThroughSevenDaysAndRestartsAfterAGap) {
    EXPECT_EQ(Call(ann, "sign_info"), (json{{"today_day", 1}, {"today_has_sign", false}, {"sign_up_to", 0}}));
    for (int day : {1, 2, 3, 4, 5, 6, 7, 1, 2}) {
        EXPECT_EQ(Call(ann, "sign_info")["today_day"], day);
        json answer = Call(ann, "sign_sign");
        EXPECT_EQ(answer["today_day"], day);
        const int wait = answer["next_sign"];
        // Goes to the last second of the local day, where a second sign-in is still refused; the
        // one second added at the end of the loop begins the next day.
        now += (wait - 1) * 1s;
        EXPECT_EQ(Try(ann, "sign_sign"), "sign_sign_1");
        EXPECT_EQ(Call(ann, "sign_info"), (json{{"today_day", day},
                                                {"today_has_sign", true},
                                                {"sign_up_to", day},
                                                {"last_sign_ago", wait - 1},
                                                {"last_sign_day", day},
                                                {"last_sign_request_id", ""}}));
        now += 1s;
    }
    // The loop ended at the start of the day after the last sign-in. Another 24 hours skip that
    // day, so the count begins again at 1 and not at 3.
    now += 24h;
    EXPECT_EQ(Call(ann, "sign_sign")["today_day"], 1);
}

// Set a year ahead, the clock would otherwise leave the day signed until that day came round.
TEST_F(Rewards, ASignInOnALaterDayCountsAsNone) {
    now += 365 * 24h;
    Call(ann, "sign_sign");
    now -= 365 * 24h;
    EXPECT_EQ(Call(ann, "sign_info")["today_has_sign"], false);
    // The sign-in is granted as a first one and from then on holds for this day, as the refusal
    // after it shows.
    EXPECT_EQ(Call(ann, "sign_sign")["today_day"], 1);
    EXPECT_EQ(Try(ann, "sign_sign"), "sign_sign_1");
}

TEST_F(Rewards, EachGrantTellsTheIdOfTheRequestThatMadeIt) {
    Call(ann, "sign_sign", {{"request_id", "first"}});
    now += 24h;
    Call(ann, "sign_sign", {{"request_id", "second"}});
    const json signIn = Call(ann, "sign_info");
    EXPECT_EQ(std::pair(signIn["last_sign_day"], signIn["last_sign_request_id"]),
              std::pair(json(2), json("second")));
    // Without any sign-in the field is missing, whereas a sign-in that gave no id shows an empty
    // one.
    EXPECT_FALSE(Call(bob, "sign_info").contains("last_sign_request_id"));

    Open("normal", "opened");
    // The chest is still cooling, so this request is granted nothing and must not replace the id
    // of the one that was.
    Open("normal", "refused");
    Open("vip");
    const json chests = Call(ann, "treasure_check");
    EXPECT_EQ(chests["normal_last_open_request_id"], "opened");
    EXPECT_EQ(chests["vip_last_open_request_id"], "");
    EXPECT_FALSE(Call(bob, "treasure_check").contains("normal_last_open_request_id"));

    EXPECT_EQ(Try(bob, "sign_sign", {{"request_id", std::string(65, 'x')}}), "common_2");
}

// A game whose answer was lost asks of its request after another device of the account has opened the
// chest, or signed in, again; and the request it gave up on may reach the server after it asked.
TEST_F(Rewards, AQueryTellsWhichOfItsRequestsWereGrantedAndClosesTheOthersForGood) {
    Open("normal", "lost");
    now += 30min;
    Open("normal", "other");
    // The query finds "lost" although "other" was granted later, and closes "late", which has not
    // arrived yet. For the vip chest "lost" is unknown, since each chest has requests of its own,
    // and so it is closed there.
    json chests =
        Call(ann, "treasure_check", {{"normal_request_ids", "lost,late"}, {"vip_request_ids", "lost"}});
    EXPECT_EQ(chests["normal_granted_request_ids"], json::array({"lost"}));
    EXPECT_EQ(chests["normal_granted_request_bonuses"], (json{{"lost", 10'000}}));
    EXPECT_EQ(chests["vip_granted_request_ids"], json::array());
    // The chest is ready again, so the zeros that follow come from the ids and not from the
    // cooldown; the grant to "new" proves it.
    now += 30min;
    EXPECT_EQ(Open("normal", "late")["bonus"], 0);
    EXPECT_EQ(Open("vip", "lost")["bonus"], 0);
    EXPECT_EQ(Open("normal", "lost")["bonus"], 0) << "a request is granted once";
    EXPECT_GT(Open("normal", "new")["bonus"], 0);
    EXPECT_FALSE(Call(ann, "treasure_check").contains("normal_granted_request_ids"));
    EXPECT_EQ(Call(bob, "treasure_check", {{"normal_request_ids", "new"}})["normal_granted_request_ids"],
              json::array());

    Call(ann, "sign_sign", {{"request_id", "lost"}});
    now += 24h;
    Call(ann, "sign_sign", {{"request_id", "other"}});
    EXPECT_EQ(Call(ann, "sign_info", {{"request_ids", "lost,other,late"}})["granted_request_days"],
              (json{{"lost", 1}, {"other", 2}}));
    now += 24h;
    // The closed request is refused like a second sign-in of the day but does not use the day up,
    // so "new" is granted day 3.
    EXPECT_EQ(Try(ann, "sign_sign", {{"request_id", "late"}}), "sign_sign_1");
    EXPECT_EQ(Call(ann, "sign_sign", {{"request_id", "new"}})["today_day"], 3);
    EXPECT_FALSE(Call(ann, "sign_info").contains("granted_request_days"));
}

// Grants come no faster than the cooldowns, but a query may name any ids.
TEST_F(Rewards, TheRequestsKeptForAnAccountAreBounded) {
    for (int opening = 10; opening < 50; ++opening) {
        Open("normal", std::to_string(opening).c_str());
        now += 30min;
    }
    // Of the 40 openings, 10 to 49, the last 32 are kept: 18 is the oldest of them and 17 is
    // forgotten.
    EXPECT_EQ(Call(ann, "treasure_check", {{"normal_request_ids", "17,18,49"}})["normal_granted_request_ids"],
              json::array({"18", "49"}));
    for (int query = 0; query < 40; ++query)
        Call(ann, "treasure_check", {{"normal_request_ids", "closed" + std::to_string(query)}});
    // Forty ids were closed one after another. The first has been forgotten and is granted like a
    // new one, while the last is still refused.
    EXPECT_GT(Open("normal", "closed0")["bonus"], 0) << "only the last closed ones are kept";
    now += 30min;
    EXPECT_EQ(Open("normal", "closed39")["bonus"], 0);

    // Refused are a list of nine ids, an id of 65 characters and a list with an empty item.
    const std::string nine = "1,2,3,4,5,6,7,8,9";
    for (const json& fields : {json{{"normal_request_ids", nine}},
                               json{{"request_ids", std::string(65, 'x')}}, json{{"request_ids", "a,,b"}}})
        EXPECT_EQ(Try(ann, fields.contains("request_ids") ? "sign_info" : "treasure_check", fields),
                  "common_2")
            << fields;
}

TEST_F(Rewards, TheDayEndsAtLocalMidnightAlsoWhenTheClocksChange) {
    struct Case {
        const char* zone;
        std::chrono::sys_seconds now;
        std::chrono::seconds left;
    };
    // Chile's rules, whose clocks change at midnight, so that one day begins at 01:00 and another has 25
    // hours.
    constexpr const char* kChile = "<-04>4<-03>,M9.1.6/24,M4.1.6/24";
    // The moments are in UTC. In the first case 22:00 is midnight in summer time, and the day that
    // begins has 25 hours. In the first of Chile's, 16:00 is noon, and the next day begins at
    // 01:00 summer time, which is 04:00 UTC, 12 hours later.
    const std::vector<Case> cases{
        {"CET-1CEST,M3.5.0,M10.5.0/3", std::chrono::sys_days(2025y / 10 / 25) + 22h, 25h},
        {"CET-1CEST,M3.5.0,M10.5.0/3", std::chrono::sys_days(2025y / 3 / 29) + 23h, 23h},
        {"CET-1CEST,M3.5.0,M10.5.0/3", std::chrono::sys_days(2025y / 3 / 30) + 21h + 59min + 59s, 1s},
        {kChile, std::chrono::sys_days(2025y / 9 / 6) + 16h, 12h},
        {kChile, std::chrono::sys_days(2025y / 9 / 7) + 4h, 23h},
        {kChile, std::chrono::sys_days(2025y / 4 / 5) + 15h, 13h},
        {"UTC", std::chrono::sys_days(2025y / 4 / 5) + 15h, 9h},
    };
    for (const auto& [zone, moment, left] : cases) {
        SetZone(zone);
        now = moment;
        // A new player for each case, who cannot have signed in on that day before.
        EXPECT_EQ(Call(Register(), "sign_sign")["next_sign"], left.count())
            << zone << " at " << moment.time_since_epoch().count();
    }
}

// A process without TZ has the system's zone, which the C library looks up again for every conversion that
// it is asked for; the writer and the readers ask at once.
TEST_F(Rewards, EveryThreadTellsTheSameDayInTheSystemsZone) {
    unsetenv("TZ");
    tzset();
    const TemporaryFolder folder;
    options.database = folder.path / "backend.db";
    Restart();
    // The database is a new file without the players of the fixture, so the test needs one of its
    // own.
    const Player carl = Register();
    std::vector<std::future<bool>> devices;
    for (int device = 0; device < 8; ++device) {
        devices.push_back(std::async(std::launch::async, [this, &carl] {
            // The day is 1 before the sign-in and after it, so the answer does not depend on which
            // thread came first.
            EXPECT_EQ(Call(carl, "sign_info")["today_day"], 1);
            return Try(carl, "sign_sign") == "ok";
        }));
    }
    int signIns = 0;
    for (auto& device : devices) signIns += device.get();
    EXPECT_EQ(signIns, 1);
}

TEST_F(Rewards, ChestsCoolApartAndGrowWithTheCoins) {
    EXPECT_EQ(Open("normal"), (json{{"type", "normal"}, {"bonus", 10'000}, {"next_open_time", 1800}}));
    now += 1799s;
    // Too early is no error: the bonus is 0 and the answer tells the second that is left.
    EXPECT_EQ(Open("normal"), (json{{"type", "normal"}, {"bonus", 0}, {"next_open_time", 1}}));
    Upload(ann, {{"coin", "1000005"}});
    // The normal bonus is 10,000 and a tenth of the coins without the remainder, 110,000, and the
    // vip bonus is three times that. Tripling before dropping the remainder would give 330,001.
    EXPECT_EQ(Open("vip")["bonus"], 330'000);
    now += 1s;
    EXPECT_EQ(Call(ann, "treasure_check"), (json{{"normal_bonus", 110'000},
                                                 {"vip_bonus", 330'000},
                                                 {"normal_next_open_time", 0},
                                                 {"vip_next_open_time", 7199},
                                                 {"normal_last_open_ago", 1800},
                                                 {"normal_last_open_request_id", ""},
                                                 {"vip_last_open_ago", 1},
                                                 {"vip_last_open_request_id", ""}}));
    Upload(ann, {{"coin", "1E+300"}});
    // A tenth of 1E+300 is beyond any integer type, and the 10,000 is lost in the precision of a
    // double.
    EXPECT_DOUBLE_EQ(Open("normal")["bonus"], 1e299);
    EXPECT_EQ(Try(ann, "treasure_open", {{"type", "gold"}}), "common_2");
}

TEST_F(Rewards, ChestsThatWereNeverOpenedSayNothingOfTheirLastOpening) {
    const json answer = Call(ann, "treasure_check");
    EXPECT_FALSE(answer.contains("normal_last_open_ago") || answer.contains("vip_last_open_ago")) << answer;
    Open("vip");
    now += 5h;
    EXPECT_EQ(Call(ann, "treasure_check")["vip_last_open_ago"], 5 * 3600);
}

TEST_F(Rewards, AClockSetBackDoesNotLockTheChest) {
    Open("normal");
    now -= 1000h;
    // By the clock set back, the old end of the cooldown lies 1000 and a half hours ahead. The
    // wait told is no longer than the chest's own 1800 seconds, and after these it opens.
    EXPECT_EQ(Call(ann, "treasure_check")["normal_next_open_time"], 1800);
    now += 30min;
    EXPECT_EQ(Open("normal")["bonus"], 10'000);
}

TEST_F(Rewards, InvitationsPayOnceForEachGuestAndEachTen) {
    std::string code = Call(ann, "invite_info")["invite_code"];
    ASSERT_EQ(code.size(), 6u);
    // The code is entered in lower case from here on and must still be recognised.
    for (char& c : code) c = static_cast<char>(std::tolower(c));
    const json entry{{"invite_code", code}};
    // One's own code, an unknown one and a second entry by the same guest are refused with the
    // same error.
    EXPECT_EQ(Try(ann, "invite_code_send", entry), "invite_code_send_1");
    EXPECT_EQ(Try(bob, "invite_code_send", {{"invite_code", "000000"}}), "invite_code_send_1");
    Call(bob, "invite_code_send", entry);
    EXPECT_EQ(Try(bob, "invite_code_send", entry), "invite_code_send_1");
    EXPECT_EQ(Call(bob, "invite_info")["is_invited"], true);

    // One guest is too few for the extra reward, which takes ten.
    EXPECT_EQ(Try(ann, "invite_redeem_extra"), "invite_redeem_extra_1");
    EXPECT_EQ(Call(ann, "invite_redeem")["redeem_count"], 1);
    EXPECT_EQ(Try(ann, "invite_redeem"), "invite_redeem_1");
    for (int guest = 0; guest < 11; ++guest) Call(Register(), "invite_code_send", entry);
    Call(ann, "invite_redeem_extra");
    json info = Call(ann, "invite_info");
    // Twelve guests less the ten just redeemed leave 2, and less the one redeemed singly 11; the
    // list of friends still has all of them.
    EXPECT_EQ(info["invite_extra_count"], 2);
    EXPECT_EQ(info["unclaimed_count"], 11);
    EXPECT_EQ(info["friend_list"].size(), 12u);
}

TEST_F(Rewards, SimultaneousRequestsAreGrantedOnce) {
    std::vector<std::future<int>> devices;
    for (int device = 0; device < 8; ++device) {
        devices.push_back(std::async(std::launch::async, [this] {
            // Each device counts its own grants, 0 to 2. Over all eight there must be one sign-in
            // and one opened chest.
            return (Try(ann, "sign_sign") == "ok") + (Open("normal")["bonus"] != 0);
        }));
    }
    int grants = 0;
    for (auto& device : devices) grants += device.get();
    EXPECT_EQ(grants, 2);
}

}  // namespace
}  // namespace server
