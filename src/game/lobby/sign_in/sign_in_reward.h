#pragma once

#include "protocol/sign_in.h"

namespace game {

/// What a day of the sign-in cycle gives; one of the two amounts is 0.
struct SignInReward {
    int diamonds = 0;
    double coins = 0;

    double Amount() const { return diamonds + coins; }
};

/// The reward of that day, where `dayCoins` are what days 2 to 6 give.
constexpr SignInReward SignInRewardOf(int day, double dayCoins) {
    constexpr int kFirstDayDiamonds = 5;
    constexpr int kLastDayDiamonds = 100;
    if (day == 1) return {.diamonds = kFirstDayDiamonds};
    if (day == protocol::kSignInDays) return {.diamonds = kLastDayDiamonds};
    return {.coins = dayCoins};
}

}  // namespace game
