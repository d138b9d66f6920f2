#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "vintrel/gamble/answer_target.h"

namespace vintrel {

class GambleRequests;
class Table;

/// What a query's answer told of the requests that it asked of: their ids and, where the server tells,
/// those of them that it granted, each with what it granted: the day of the cycle that a sign-in signed,
/// the coins of a chest; 0 where the server does not tell. The others it will never grant.
struct RequestsTold {
    std::vector<std::string> asked;
    std::optional<std::map<std::string, double>> granted;
};

/// The seven-day sign-in and the two chests. Every value is 0 or false until an answer of this run
/// has brought it; cooldowns are in seconds and count down to 0.
class Rewards {
public:
    /// The two kinds of chest.
    static constexpr char MEMBER_NORMAL[] = "normal";
    static constexpr char MEMBER_VIP[] = "vip";

    /// Also asks of the sign-in requests of the ids `asked`, which can no longer be granted when the answer
    /// does not name them.
    void QueryGambleSignIn(AnswerTarget target, std::vector<std::string> asked = {});
    /// Answers false when today's sign-in has already been made. `requestId`, when not empty, is kept by
    /// a server that knows of ids, and told back with the last sign-in.
    void GambleSignIn(AnswerTarget target, const std::string& requestId = {});

    /// The day of the cycle that the server counts as today's.
    int SignInContinuous() const { return signInDay_; }
    bool IsSignInToday() const { return signedInToday_; }
    int SignInElapsed() const { return signInElapsed_; }
    float SignInCooldown() const { return Remaining(signIn_); }
    /// When the last sign-in was made, in Unix seconds of this device; none when the server did not say.
    std::optional<std::int64_t> SignedInAt() const { return signedInAt_; }
    /// The last sign-in as the last query told it, where the server told: the day of the cycle it signed
    /// and the id of the request that made it ("" for one that came without).
    std::optional<int> LastSignedDay() const { return lastSignedDay_; }
    std::optional<std::string> LastSignInRequest() const { return lastSignInRequest_; }
    const RequestsTold& SignInRequestsTold() const { return signInTold_; }

    /// Also asks of the openings of the ids `asked` of each chest, as for a sign-in.
    void QueryGambleTreasure(AnswerTarget target, std::vector<std::string> asked = {},
                             std::vector<std::string> askedVIP = {});
    /// Answers false while that chest is cooling down. `requestId` as for a sign-in.
    void GambleTreasureOpen(AnswerTarget target, const std::string& type, const std::string& requestId = {});

    double TreasureReward() const { return normal_.coins; }
    double TreasureRewardVIP() const { return vip_.coins; }
    float TreasureCooldown() const { return Remaining(normal_.cooldown); }
    float TreasureCooldownVIP() const { return Remaining(vip_.cooldown); }
    /// When that chest was last opened, in Unix seconds of this device; none when the server did not say.
    std::optional<std::int64_t> TreasureOpenedAt() const { return normal_.openedAt; }
    std::optional<std::int64_t> TreasureOpenedAtVIP() const { return vip_.openedAt; }
    /// The id of the request that last opened that chest, as the last query told it, where the server
    /// told.
    std::optional<std::string> TreasureOpenedBy() const { return normal_.openedBy; }
    std::optional<std::string> TreasureOpenedByVIP() const { return vip_.openedBy; }
    const RequestsTold& TreasureRequestsTold() const { return normal_.told; }
    const RequestsTold& TreasureRequestsToldVIP() const { return vip_.told; }

protected:
    explicit Rewards(GambleRequests& requests) : requests_(requests) {}

private:
    /// The server's waiting time, counted from a timer of the client's record.
    struct Cooldown {
        const char* timer;
        int seconds = 0;
    };

    struct Chest {
        Cooldown cooldown;
        double coins = 0;
        std::optional<std::int64_t> openedAt;
        std::optional<std::string> openedBy;
        RequestsTold told;
    };

    void Restart(Cooldown& cooldown, int seconds);
    float Remaining(const Cooldown& cooldown) const;
    /// The moment that a field of seconds ago stands for, counted on this device's clock so that the
    /// server's clock need not agree with it.
    std::optional<std::int64_t> MomentOf(const Table& payload, std::string_view secondsAgo) const;
    /// A request that carries `requestId` when there is one.
    nlohmann::json NewRequest(const char* action, nlohmann::json fields, const std::string& requestId) const;

    GambleRequests& requests_;
    int signInDay_ = 0;
    bool signedInToday_ = false;
    int signInElapsed_ = 0;
    std::optional<std::int64_t> signedInAt_;
    std::optional<int> lastSignedDay_;
    std::optional<std::string> lastSignInRequest_;
    RequestsTold signInTold_;
    Cooldown signIn_{"signin_next"};
    Chest normal_{{"treasure_next"}};
    Chest vip_{{"treasure_next_vip"}};
};

}  // namespace vintrel
