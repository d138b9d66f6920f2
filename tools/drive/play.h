#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace drive {

class Player;

/// What a long sitting at the table came to.
struct PlayReport {
    /// How much the game holds at the score sheet.
    struct Footprint {
        std::size_t objects = 0;
        std::size_t residentBytes = 0;
    };

    struct Frame {
        /// Of its update, in thread CPU time.
        double seconds = 0;
        /// The screen and state in which it ended.
        std::string place;
    };

    int rounds = 0;
    int wins = 0;
    int raises = 0;
    int advertisements = 0;
    int sittings = 0;
    int highestRoom = 0;
    /// After the first tenth of the rounds, when caches and pools have filled, and after the last.
    Footprint settled;
    Footprint last;
    /// From the deal to the last box, saving included; and in the lobby and on the way to and from it.
    Frame slowestInRound;
    Frame slowestElsewhere;

    std::string Text() const;
    /// A Failure when the objects have grown in number or, in a long run, the memory has grown.
    void CheckGrowth() const;
};

/// Plays whole games by taps alone from the listening menu, auditing each and answering the boxes at
/// random. A player who has gone broke is given the starting coins again.
PlayReport Play(Player& player, int rounds, std::uint64_t seed);

/// The memory that this process holds.
std::size_t ResidentBytes();

}  // namespace drive
