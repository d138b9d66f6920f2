/*
 * Asks about the two events, joins and completes them, and stores the answers for the getters.
 * Each request carries the device's offset from UTC, built by `Event01Fields` or `Event02Fields`,
 * and all but the result report pass through `Ask`. Queries fill a whole `Round`, while joining
 * and completing update parts of it. Completing sends the id held in the `Round`, so a query or a
 * join must have been answered before.
 */
#include "vintrel/economy/timed_events.h"

#include <ctime>

#include <nlohmann/json.hpp>

#include "engine/core/clock.h"
#include "engine/engine.h"
#include "protocol/action_names.h"
#include "vintrel/gamble/gamble_requests.h"
#include "vintrel/vintrel.h"

namespace vintrel {
namespace {

namespace action = protocol::action;
using nlohmann::json;

constexpr int kSecondsPerHour = 3600;
constexpr int kEvent01Hour = 21;
// A zone further ahead than this is taken as one behind UTC instead: 13 hours ahead becomes 11
// behind.
constexpr int kMaxHoursAhead = 12;

std::tm LocalTime(const engine::Clock& clock) {
    const std::time_t now = clock.UnixSeconds();
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

/// The offset from UTC of a place where it is the hour of event 1.
long OffsetAtEventHour(const std::tm& local) {
    // The bracket is the hour in UTC. At 10 o'clock with an offset of 7200 it is 8, so `ahead` is
    // 13, which becomes -11 and gives -39600. At 15 o'clock with an offset of 3600 it is 14, and 7
    // hours ahead give 25200.
    const long ahead = kEvent01Hour - (local.tm_hour - local.tm_gmtoff / kSecondsPerHour);
    return (ahead <= kMaxHoursAhead ? ahead : ahead - 24) * kSecondsPerHour;
}

Players::Ranking ReadRanking(const Table& info, const std::string& round) {
    // `round` is the prefix of the field names, so `last` reads `last_rank`, `last_value` and
    // `last_rank_info`.
    Players::Ranking ranking{.myRanking = info.toInt(round + "_rank"),
                             .myValue = info.toDouble(round + "_value")};
    for (const Table& row : info.toArrayList(round + "_rank_info")) {
        ranking.rankingDatas.push_back({.uid = row.toInt("uid"),
                                        .name = row.toString("name"),
                                        .imageURL = row.toString("avatar"),
                                        .titleLevel = row.toInt("title_level"),
                                        .value = row.toDouble("value"),
                                        .headFrame = row.toString("avatar_frame"),
                                        .totalLevel = row.toInt("overall_level"),
                                        .country = row.toString("country")});
    }
    return ranking;
}

}  // namespace

void TimedEvents::ReportResult(const std::string& result, double gold) {
    Vintrel& client = requests_.Client();
    client.SendAndForget(client.NewRequest(action::kGameResultReport, {{"result", result}, {"diff", gold}}));
}

void TimedEvents::QueryAllEventInfo(AnswerTarget target, bool develop) {
    // One answer covers both events, so event 2 is asked with the time zone of event 1 here,
    // including the one that `develop` claims.
    Ask(std::move(target), action::kEventInfo, Event01Fields(develop), [this](const Table& payload) {
        ReadRound(event01_, payload.toHashtable("event1_info"));
        ReadEvent02(payload.toHashtable("event2_info"));
    });
}

void TimedEvents::QueryEvent01Info(AnswerTarget target, bool develop) {
    Ask(std::move(target), action::kEvent1Info, Event01Fields(develop),
        [this](const Table& payload) { ReadRound(event01_, payload); });
}

void TimedEvents::JoinEvent01(AnswerTarget target, bool develop) {
    Ask(std::move(target), action::kEvent1Join, Event01Fields(develop),
        [this](const Table& payload) { ReadJoined(event01_, payload); });
}

void TimedEvents::CompleteEvent01(AnswerTarget target, bool develop) {
    json fields = Event01Fields(develop);
    // The id comes from the latest query or join, and is 0 before either was answered.
    fields["event_id"] = event01_.id;
    Ask(std::move(target), action::kEvent1Play, fields,
        [this](const Table& payload) { bonusGem_ = payload.toInt("diamond"); });
}

void TimedEvents::QueryEvent02Info(AnswerTarget target) {
    Ask(std::move(target), action::kEvent2Info, Event02Fields(),
        [this](const Table& payload) { ReadEvent02(payload); });
}

void TimedEvents::JoinEvent02(AnswerTarget target) {
    Ask(std::move(target), action::kEvent2Join, Event02Fields(),
        [this](const Table& payload) { ReadJoined(event02_, payload); });
}

void TimedEvents::CompleteEvent02(const std::string& result, AnswerTarget target) {
    json fields = Event02Fields();
    fields["event_id"] = event02_.id;
    fields["result"] = result;
    // The answer restarts the countdown to the end. Status and ranking stay as they were until the
    // next query.
    Ask(std::move(target), action::kEvent2Play, fields,
        [this](const Table& payload) { event02_.end = ReadWait(payload, "end_time_left"); });
}

void TimedEvents::ReceiveEvent02(AnswerTarget target) {
    Ask(std::move(target), action::kEvent2Reward, Event02Fields(), [this](const Table& payload) {
        // Marks the reward as received without asking again; the next query overwrites both values
        // with the server's.
        rewardGem_ = payload.toInt("prize");
        rewardReceived_ = true;
    });
}

json TimedEvents::Event01Fields(bool develop) const {
    const std::tm local = LocalTime(requests_.GetEngine().GetClock());
    // `develop` alone changes nothing: the debug switch must be on too, or the device's real
    // offset is sent.
    return {
        {"timezone", develop && requests_.Client().DEV_DEBUG() ? OffsetAtEventHour(local) : local.tm_gmtoff}};
}

json TimedEvents::Event02Fields() const {
    // As a double, an offset of one hour is written by nlohmann as 3600.0, where event 1 has 3600.
    return {{"timezone", static_cast<double>(LocalTime(requests_.GetEngine().GetClock()).tm_gmtoff)}};
}

void TimedEvents::Ask(AnswerTarget target, const char* action, const json& fields,
                      std::function<void(const Table&)> read) {
    // Wraps a reader that returns nothing into one that reports success, so an answer that reaches
    // it counts as good whatever fields it holds.
    requests_.httpRequest(std::move(target), requests_.Client().NewRequest(action, fields),
                          [read = std::move(read)](const Table& payload) {
                              read(payload);
                              return true;
                          });
}

void TimedEvents::ReadRound(Round& round, const Table& info) const {
    round.status = info.toString("status");
    round.id = info.toInt("event_id");
    round.start = ReadWait(info, "start_time_left");
    round.end = ReadWait(info, "end_time_left");
    // Running means that the start has come and the end has not. With 0 and 600 seconds left the
    // `current` ranking is read, with 120 and 600 the `last` one.
    const bool running = info.toFloat("start_time_left") == 0 && info.toFloat("end_time_left") > 0;
    // `current_rank` decides for both prefixes. Without it the former ranking is kept.
    if (info.Has("current_rank")) round.ranking = ReadRanking(info, running ? "current" : "last");
}

void TimedEvents::ReadEvent02(const Table& info) {
    ReadRound(event02_, info);
    rewardGem_ = info.toInt("prize");
    rewardReceived_ = info.toBool("rewarded");
}

void TimedEvents::ReadJoined(Round& round, const Table& payload) const {
    // Set here rather than read from the answer. The start and the ranking are left alone.
    round.status = EVENT_JOINED;
    round.id = payload.toInt("event_id");
    round.end = ReadWait(payload, "end_time_left");
}

Countdown TimedEvents::ReadWait(const Table& info, std::string_view key) const {
    // Counts from the engine's time now, so it must be called while the answer is being read, not
    // later.
    return {requests_.GetEngine().Time(), info.toFloat(key)};
}

}  // namespace vintrel
