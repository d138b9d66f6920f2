#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "engine/core/geometry.h"
#include "engine/core/random.h"

namespace engine {
class Object;
}

namespace drive {

class Player;

/// Hears of each step before it is taken.
using StepNotes = std::function<void(const std::string&)>;

/// What the monkey does with its hands, whether or not the game is ready for it.
class Whims {
public:
    Whims(Player& player, std::uint64_t seed, StepNotes note)
        : player_(player), random_(seed), note_(std::move(note)) {}

    /// Makes one gesture, and says whether it was a tap.
    bool Act();

    std::size_t ButtonsTried() const { return tried_.size(); }

private:
    bool Chance(int percent) { return random_.Range(0, 100) < percent; }
    engine::Vec2 AnyPoint();
    /// Prefers the buttons that it has tried least on this screen, and those that lead to a game.
    engine::Object* AnyButton();
    engine::Vec2 Aim(std::string_view gesture);

    bool PlayOn();
    void Type();
    void Drag();
    void Fumble();

    Player& player_;
    engine::Random random_;
    StepNotes note_;
    std::map<std::string, int> tried_;
    bool hinted_ = false;
};

}  // namespace drive
