/*
 * Declares the client's side of the two events: requests that go out with an `AnswerTarget`, and
 * getters that return what the latest answers stored. The getters send nothing, so they show
 * default values until a query or a join has been answered. The usual order is to query, join,
 * complete and, for event 2, receive the reward. Both events keep their state in the same `Round`
 * type, which lets them share the readers.
 */
#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "vintrel/economy/countdown.h"
#include "vintrel/gamble/players.h"

namespace vintrel {

/// The two daily events and the report of a game's result. Waiting times are in seconds.
///
/// With `develop`, and the client's debug switch on, a request claims a time zone in which it is
/// 21 o'clock, the hour of event 1.
class TimedEvents {
public:
    // `ReportResult` and `CompleteEvent02` send the result text unchanged and do not check it
    // against these.
    static constexpr char RESULT_WIN[] = "win";
    static constexpr char RESULT_LOSE[] = "lose";
    static constexpr char RESULT_DRAW[] = "tie";

    static constexpr char EVENT_UNKNOWN[] = "";
    static constexpr char EVENT_ENDED[] = "ended";
    static constexpr char EVENT_STARTED[] = "started";
    // Set by this class itself once a join is answered. Otherwise the status is the text that the
    // server sent.
    static constexpr char EVENT_JOINED[] = "joined";
    static constexpr char EVENT_CANCELED[] = "canceled";

    /// Reports nothing back.
    void ReportResult(const std::string& result, double gold);

    void QueryAllEventInfo(AnswerTarget target, bool develop = false);

    void QueryEvent01Info(AnswerTarget target, bool develop = false);
    void JoinEvent01(AnswerTarget target, bool develop = false);
    // Sends the id of the round last queried or joined, so one of these must come first.
    void CompleteEvent01(AnswerTarget target, bool develop = false);
    // Refers to the stored text, which the next answer changes; copy it to compare before and
    // after.
    const std::string& GetEvent01State() const { return event01_.status; }
    // Worked out anew at each call, and 0 once the time has passed.
    float GetEvent01StartRemain() const { return event01_.start.Remaining(); }
    float GetEvent01EndRemain() const { return event01_.end.Remaining(); }
    /// Of the running round, or else of the last one.
    Players::Ranking GetEvent01Ranking() const { return event01_.ranking; }
    // Filled by the answer to `CompleteEvent01`; queries do not touch it.
    int GetEvent01BonusGem() const { return bonusGem_; }

    void QueryEvent02Info(AnswerTarget target);
    void JoinEvent02(AnswerTarget target);
    void CompleteEvent02(const std::string& result, AnswerTarget target);
    void ReceiveEvent02(AnswerTarget target);
    const std::string& GetEvent02State() const { return event02_.status; }
    float GetEvent02StartRemain() const { return event02_.start.Remaining(); }
    float GetEvent02EndRemain() const { return event02_.end.Remaining(); }
    Players::Ranking GetEvent02Ranking() const { return event02_.ranking; }
    // The prize that the last query named, or that `ReceiveEvent02` brought.
    int GetEvent02RewardGem() const { return rewardGem_; }
    bool IsEvent02RewardReceived() const { return rewardReceived_; }

protected:
    explicit TimedEvents(GambleRequests& requests) : requests_(requests) {}

private:
    struct Round {
        std::string status;
        int id = 0;
        Countdown start;
        Countdown end;
        Players::Ranking ranking;
    };

    nlohmann::json Event01Fields(bool develop) const;
    nlohmann::json Event02Fields() const;
    void Ask(AnswerTarget target, const char* action, const nlohmann::json& fields,
             std::function<void(const Table&)> read);

    void ReadRound(Round& round, const Table& info) const;
    void ReadEvent02(const Table& info);
    void ReadJoined(Round& round, const Table& payload) const;
    Countdown ReadWait(const Table& info, std::string_view key) const;

    // Held by reference, and the readers capture `this`, so both objects must live until pending
    // answers have come.
    GambleRequests& requests_;
    Round event01_;
    Round event02_;
    int bonusGem_ = 0;
    int rewardGem_ = 0;
    bool rewardReceived_ = false;
};

}  // namespace vintrel
