#pragma once

#include <string>

#include "vintrel/gamble/answer_target.h"

namespace vintrel {

class GambleRequests;

/// The seven-day sign-in and the two chests. Every value is 0 or false until an answer of this run
/// has brought it; cooldowns are in seconds and count down to 0.
class Rewards {
public:
    /// The two kinds of chest.
    static constexpr char MEMBER_NORMAL[] = "normal";
    static constexpr char MEMBER_VIP[] = "vip";

    void QueryGambleSignIn(AnswerTarget target);
    /// Answers false when today's sign-in has already been made.
    void GambleSignIn(AnswerTarget target);

    /// The day of the cycle that the server counts as today's.
    int SignInContinuous() const { return signInDay_; }
    bool IsSignInToday() const { return signedInToday_; }
    int SignInElapsed() const { return signInElapsed_; }
    float SignInCooldown() const { return Remaining(signIn_); }

    void QueryGambleTreasure(AnswerTarget target);
    /// Answers false while that chest is cooling down.
    void GambleTreasureOpen(AnswerTarget target, const std::string& type);

    double TreasureReward() const { return normal_.coins; }
    double TreasureRewardVIP() const { return vip_.coins; }
    float TreasureCooldown() const { return Remaining(normal_.cooldown); }
    float TreasureCooldownVIP() const { return Remaining(vip_.cooldown); }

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
    };

    void Restart(Cooldown& cooldown, int seconds);
    float Remaining(const Cooldown& cooldown) const;

    GambleRequests& requests_;
    int signInDay_ = 0;
    bool signedInToday_ = false;
    int signInElapsed_ = 0;
    Cooldown signIn_{"signin_next"};
    Chest normal_{{"treasure_next"}};
    Chest vip_{{"treasure_next_vip"}};
};

}  // namespace vintrel
