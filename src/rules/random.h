#pragma once

namespace rules {

/// The source of chance for deals and computer players. The game adapts its one generator to it.
class Random {
public:
    virtual ~Random() = default;

    /// A uniform integer in [min, max); `min` is below `max`.
    virtual int Range(int min, int max) = 0;

    /// True `percent` times in a hundred.
    bool Chance(int percent) { return Range(0, 100) < percent; }

    /// A uniform choice from a list that is not empty.
    template <class List>
    auto Pick(const List& list) {
        return list[Range(0, static_cast<int>(list.size()))];
    }
};

}  // namespace rules
