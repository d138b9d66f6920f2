/*
 * Runs two events whose rounds follow the player's local days: an evening hour with a limited
 * number of plays, and a contest of wins that lasts all day. CurrentRound turns the server's clock
 * and the client's offset into a day number, which together with the event's name picks a board.
 * Joining puts the player on that board with 0 points, Score adds to the entry, and the contest's
 * prize is worked out from the board of the day before and claimed once under that board's name.
 */
#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "protocol/action_names.h"
#include "protocol/error_texts.h"
#include "server/actions/request.h"
#include "server/storage/accounts.h"
#include "server/storage/standings.h"

namespace server {
namespace {

namespace action = protocol::action;
namespace error = protocol::error;
using nlohmann::json;

using namespace std::chrono_literals;
using std::chrono::seconds;

/// An event has one round on each of the player's own days.
struct Event {
    const char* name;
    // Opening and closing are counted from local midnight.
    std::chrono::hours opens;
    std::chrono::hours closes;
    const char* joinFailed;
    const char* playFailed;
};

constexpr Event kEveningEvent{"event_1", 21h, 22h, error::kEvent1JoinFailed, error::kEvent1CompleteFailed};
constexpr Event kDailyContest{"event_2", 0h, 24h, error::kEvent2JoinFailed, error::kEvent2CompleteFailed};

constexpr int kEveningPlays = 10;
constexpr int kEveningGemsPerPlay = 1;
constexpr int kContestGemsForJoining = 5;
constexpr int kContestGemsPerWin = 5;
constexpr int kContestMaxGems = 100;

/// The round that is running, or else the next one. Its id is the number of its day.
struct Round {
    std::int64_t id;
    seconds untilStart;
    seconds untilEnd;

    // A start in the past is clamped to 0, so 0 means that the round has opened.
    bool IsRunning() const { return untilStart == 0s; }
};

Round CurrentRound(const Request& request, const Event& event) {
    const double offset = request.Number("timezone").value_or(0);
    // Bounds the offset, which is in seconds, to one day either way before it is rounded to an
    // integer and added to the clock.
    Require(std::abs(offset) <= seconds(24h).count(), error::kBadRequest);
    const seconds local = request.now.time_since_epoch() + seconds(std::lround(offset));
    auto day = std::chrono::floor<std::chrono::days>(local);
    // From the closing time on, the next day's round counts. At 22:30 the evening event is 22.5
    // hours away, while at 21:30 it is running with 1800 seconds left.
    if (local >= day + event.closes) ++day;
    return {day.count(), std::max<seconds>(day + event.opens - local, 0s), day + event.closes - local};
}

/// A player has joined a round by being on its board.
std::string Board(const Event& event, std::int64_t roundId) {
    return std::string(event.name) + "/" + std::to_string(roundId);
}

void AddRanking(json& info, const std::string& prefix, const json& ranking) {
    info[prefix + "_rank"] = ranking["rank"];
    info[prefix + "_value"] = ranking["value"];
    info[prefix + "_rank_info"] = ranking["list"];
}

json Information(Request& request, const Event& event) {
    const Round round = CurrentRound(request, event);
    const bool joined = Standing(request.db, Board(event, round.id), request.uid).has_value();
    const char* runningStatus = joined ? "joined" : "started";
    // The "ended" status also covers the hours before opening; the id and the times then belong to
    // the round to come.
    json info{{"status", round.IsRunning() ? runningStatus : "ended"},
              {"event_id", round.id},
              {"start_time_left", round.untilStart.count()},
              {"end_time_left", round.untilEnd.count()}};
    AddRanking(info, "current", request.Boards().Ranking(Board(event, round.id), request.uid));
    AddRanking(info, "last", request.Boards().Ranking(Board(event, round.id - 1), request.uid));
    return info;
}

template <const Event& event>
json Join(Request& request) {
    const Round round = CurrentRound(request, event);
    const std::string board = Board(event, round.id);
    // Refusing a player who is already on the board also protects the score, which the next line
    // would set back to 0.
    Require(round.IsRunning() && !Standing(request.db, board, request.uid), event.joinFailed);
    SetStanding(request.db, board, request.uid, 0);
    return {{"event_id", round.id}, {"end_time_left", round.untilEnd.count()}};
}

/// Adds to the player's score in the running round, which the request must name; returns the score.
double Score(Request& request, const Event& event, int points) {
    const Round round = CurrentRound(request, event);
    const std::string board = Board(event, round.id);
    const auto score = Standing(request.db, board, request.uid);
    // The score is tested for presence, so a player with 0 points passes. Naming the round keeps a
    // play begun before the day changed from counting in the next round; a request without an id
    // fails too.
    Require(round.IsRunning() && score && request.Number("event_id") == round.id, event.playFailed);
    SetStanding(request.db, board, request.uid, *score + points);
    return *score + points;
}

json EveningInformation(Request& request) {
    return Information(request, kEveningEvent);
}

json PlayEvening(Request& request) {
    // Score returns the total with this play included, so the tenth play passes and the eleventh
    // is refused.
    Require(Score(request, kEveningEvent, 1) <= kEveningPlays, kEveningEvent.playFailed);
    return {{"diamond", kEveningGemsPerPlay}};
}

std::string LastContest(const Request& request) {
    return Board(kDailyContest, CurrentRound(request, kDailyContest).id - 1);
}

int ContestPrize(Request& request) {
    const auto wins = Standing(request.db, LastContest(request), request.uid);
    // Someone who did not join gets 0, whereas a player who joined and won nothing still gets the
    // 5 gems for joining.
    if (!wins) return 0;
    // Three wins give 5 + 3 * 5 = 20 gems. The cap is reached at 19 wins, and a twentieth adds
    // nothing.
    return static_cast<int>(
        std::min<double>(kContestGemsForJoining + *wins * kContestGemsPerWin, kContestMaxGems));
}

json ContestInformation(Request& request) {
    json info = Information(request, kDailyContest);
    info["prize"] = ContestPrize(request);
    info["rewarded"] = IsClaimed(request.db, request.uid, LastContest(request));
    return info;
}

json PlayContest(Request& request) {
    // A result other than "win" adds 0 but still passes through Score, so the same checks on round
    // and membership apply.
    Score(request, kDailyContest, request.Text("result") == "win" ? 1 : 0);
    return {{"end_time_left", CurrentRound(request, kDailyContest).untilEnd.count()}};
}

json ClaimContestPrize(Request& request) {
    const int prize = ContestPrize(request);
    // Claim comes second so that a player without a prize is turned away before any claim is made.
    Require(prize > 0 && Claim(request.db, request.uid, LastContest(request)), error::kEvent2ReceiveFailed);
    return {{"prize", prize}};
}

json AllInformation(Request& request) {
    return {{"event1_info", EveningInformation(request)}, {"event2_info", ContestInformation(request)}};
}

constexpr Action kEventActions[] = {
    {action::kEventInfo, AllInformation},       {action::kEvent1Info, EveningInformation},
    {action::kEvent1Join, Join<kEveningEvent>}, {action::kEvent1Play, PlayEvening},
    {action::kEvent2Info, ContestInformation},  {action::kEvent2Join, Join<kDailyContest>},
    {action::kEvent2Play, PlayContest},         {action::kEvent2Reward, ClaimContestPrize},
};

}  // namespace

std::span<const Action> EventActions() {
    return kEventActions;
}

}  // namespace server
