#pragma once

#include <bit>
#include <cstdint>

namespace rules {

/// A set of positions in a hand: bit i stands for the card at position i.
using Positions = std::uint32_t;

constexpr Positions At(int position) {
    return Positions{1} << position;
}

/// The positions in front of `position`.
constexpr Positions Before(int position) {
    return At(position) - 1;
}

/// `count` neighbouring positions, of which `first` is the lowest.
constexpr Positions Stretch(int first, int count) {
    return Before(count) << first;
}

constexpr bool Has(Positions set, int position) {
    return (set & At(position)) != 0;
}

/// The lowest position of a set that is not empty.
constexpr int Lowest(Positions set) {
    return std::countr_zero(set);
}

/// The positions of a set in ascending order, for a range-based loop.
class Each {
public:
    constexpr explicit Each(Positions set) : rest_(set) {}

    constexpr Each begin() const { return *this; }
    constexpr Each end() const { return Each(0); }
    constexpr int operator*() const { return Lowest(rest_); }
    constexpr void operator++() { rest_ &= rest_ - 1; }
    constexpr bool operator==(const Each&) const = default;

private:
    Positions rest_;
};

}  // namespace rules
