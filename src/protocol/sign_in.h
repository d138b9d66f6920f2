#pragma once

namespace protocol {

/// The days of the sign-in cycle, numbered from 1.
inline constexpr int kSignInDays = 7;

/// The day that follows `day` in an unbroken streak: the last day is followed by the first.
constexpr int NextSignInDay(int day) {
    return day % kSignInDays + 1;
}

}  // namespace protocol
