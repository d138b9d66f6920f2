#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "vintrel/gamble/answer_target.h"

namespace vintrel {

class GambleRequests;
class Table;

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
    /// When the last sign-in was made, in Unix seconds of this device; none when the server did not say.
    std::optional<std::int64_t> SignedInAt() const { return signedInAt_; }

    void QueryGambleTreasure(AnswerTarget target);
    /// Answers false while that chest is cooling down.
    void GambleTreasureOpen(AnswerTarget target, const std::string& type);

    double TreasureReward() const { return normal_.coins; }
    double TreasureRewardVIP() const { return vip_.coins; }
    float TreasureCooldown() const { return Remaining(normal_.cooldown); }
    float TreasureCooldownVIP() const { return Remaining(vip_.cooldown); }
    /// When that chest was last opened, in Unix seconds of this device; none when the server did not say.
    std::optional<std::int64_t> TreasureOpenedAt() const { return normal_.openedAt; }
    std::optional<std::int64_t> TreasureOpenedAtVIP() const { return vip_.openedAt; }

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
    };

    void Restart(Cooldown& cooldown, int seconds);
    float Remaining(const Cooldown& cooldown) const;
    /// The moment that a field of seconds ago stands for, counted on this device's clock so that the
    /// server's clock need not agree with it.
    std::optional<std::int64_t> MomentOf(const Table& payload, std::string_view secondsAgo) const;

    GambleRequests& requests_;
    int signInDay_ = 0;
    bool signedInToday_ = false;
    int signInElapsed_ = 0;
    std::optional<std::int64_t> signedInAt_;
    Cooldown signIn_{"signin_next"};
    Chest normal_{{"treasure_next"}};
    Chest vip_{{"treasure_next_vip"}};
};

}  // namespace vintrel
