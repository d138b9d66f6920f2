/*
 * Builds the table of rooms once and answers which room a balance reaches. The lookups rely on
 * minimums that rise with the room number.
 */
#include "record/rooms.h"

#include <algorithm>
#include <cmath>

namespace record {
namespace {

constexpr double kFirstPrice = 30;
constexpr double kFirstCondition = 5000;

std::array<LevelInfo, kRooms> MakeRooms() {
    std::array<LevelInfo, kRooms> rooms;
    for (int i = 0; i < kRooms; ++i) {
        // Room 3 has factor 100, hence price 3000 and condition 500000.
        const double factor = std::pow(10.0, i);
        rooms[i] = {.levelID = i + 1, .price = factor * kFirstPrice, .condition = factor * kFirstCondition};
    }
    return rooms;
}

}  // namespace

const std::array<LevelInfo, kRooms>& GetLevelInfo() {
    // Built on the first call and then shared, so returned references stay valid.
    static const std::array<LevelInfo, kRooms> kTable = MakeRooms();
    return kTable;
}

const LevelInfo& Room(int number) {
    return GetLevelInfo()[std::clamp(number, 1, kRooms) - 1];
}

int CurrentLevel(double coins) {
    const auto& rooms = GetLevelInfo();
    // With 60000 coins the minimums 5000 and 50000 are met and 500000 is not, so the offset is 2,
    // which is also the room's number.
    const auto tooDear =
        std::ranges::partition_point(rooms, [&](const LevelInfo& room) { return room.condition <= coins; });
    return std::max(1, static_cast<int>(tooDear - rooms.begin()));
}

double NextRoomMinimum(double coins) {
    // From the last room, Room clamps 281 back to 280.
    return Room(CurrentLevel(coins) + 1).condition;
}

}  // namespace record
