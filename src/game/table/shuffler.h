#pragma once

#include <cstdint>

#include "game/table/card_table.h"

namespace game {

/// Draws the hands. Each deal seeds the game's generator anew from the clock.
class Shuffler {
public:
    explicit Shuffler(GameManager& hub) : hub_(hub) {}

    /// Four hands for the chosen room. The player's recent games decide whether they favour a seat.
    Hands ShuffleHands();

    /// The seed of a trial deal, biased like the last real one, in which no computer seat holds a
    /// dragon; 0 when 50 trials find none.
    std::uint32_t DrawCardsSimulation();

private:
    std::uint32_t ClockSeed() const;
    Hands HandsOf(std::uint32_t drawSeed);

    GameManager& hub_;
    rules::HandOrder favoured_ = rules::HandOrder::Null;
};

}  // namespace game
