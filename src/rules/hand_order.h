#pragma once

#include <array>
#include <cassert>
#include <cstddef>

namespace rules {

/// The seats. The person sits South.
enum class HandOrder { East = 0, West = 1, North = 2, South = 3, Null = 4 };

inline constexpr int kSeatCount = 4;

/// The seats in the order of play and of the deal.
inline constexpr std::array kSeats{HandOrder::South, HandOrder::East, HandOrder::North, HandOrder::West};

/// The computer seats by their numbers, 1 to 3.
inline constexpr std::array kComputerSeats{HandOrder::West, HandOrder::North, HandOrder::East};

/// One `T` for each seat.
template <class T>
struct PerSeat {
    std::array<T, kSeatCount> items{};

    constexpr T& operator[](HandOrder seat) { return items[static_cast<std::size_t>(seat)]; }
    constexpr const T& operator[](HandOrder seat) const { return items[static_cast<std::size_t>(seat)]; }

    constexpr auto begin() { return items.begin(); }
    constexpr auto end() { return items.end(); }
    constexpr auto begin() const { return items.begin(); }
    constexpr auto end() const { return items.end(); }

    friend constexpr bool operator==(const PerSeat&, const PerSeat&) = default;
};

namespace detail {
inline constexpr PerSeat<HandOrder> kNextSeat{
    {HandOrder::North, HandOrder::South, HandOrder::West, HandOrder::East}};
}

constexpr HandOrder NextSeat(HandOrder seat) {
    assert(seat != HandOrder::Null);
    return detail::kNextSeat[seat];
}

constexpr HandOrder PreviousSeat(HandOrder seat) {
    return NextSeat(NextSeat(NextSeat(seat)));
}

/// The three other seats in the order of the score sheet: South, West, North, East.
constexpr std::array<HandOrder, 3> OtherSeats(HandOrder seat) {
    assert(seat != HandOrder::Null);
    std::array<HandOrder, 3> others{};
    std::size_t count = 0;
    for (HandOrder other : {HandOrder::South, HandOrder::West, HandOrder::North, HandOrder::East}) {
        if (other != seat) others[count++] = other;
    }
    return others;
}

}  // namespace rules
