#pragma once

#include <algorithm>

#include "rules/random.h"

namespace rules {

/// A generator that always draws the same number, or the nearest one in the range.
class FixedDraw final : public Random {
public:
    explicit FixedDraw(int draw) : draw_(draw) {}

    int Range(int min, int max) override { return std::clamp(draw_, min, max - 1); }

private:
    int draw_;
};

}  // namespace rules
