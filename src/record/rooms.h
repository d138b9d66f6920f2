#pragma once

#include <array>

namespace record {

inline constexpr int kRooms = 280;

/// One table room; each costs ten times as much as the one before.
struct LevelInfo {
    /// The room's number, from 1.
    int levelID = 0;
    /// Coins per card left in a loser's hand.
    double price = 0;
    /// The least balance with which a seat may stay.
    double condition = 0;
};

/// Every room, in order.
const std::array<LevelInfo, kRooms>& GetLevelInfo();

/// The room of that number; a number beyond either end gives the room at that end.
const LevelInfo& Room(int number);

/// The number of the dearest room whose minimum these coins reach, and 1 when they reach none.
int CurrentLevel(double coins);

/// The minimum of the room above that one, or the last room's own. Gifts and exchanges are measured by it.
double NextRoomMinimum(double coins);

}  // namespace record
