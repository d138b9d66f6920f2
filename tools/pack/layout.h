#pragma once

#include <span>
#include <vector>

#include "pack/sprite.h"

namespace pack {

/// Where one rectangle lies; pages count from 0.
struct Placement {
    int page = 0;
    int x = 0;
    int y = 0;
};

struct Layout {
    std::vector<Size> pages;
    /// In the order of the rectangles given.
    std::vector<Placement> placements;
};

constexpr int kMaxPageSide = 4096;

/// Arranges rectangles on as little page area as it can, each with `padding` pixels of its own all round.
Layout Arrange(std::span<const Size> sizes, int padding);

}  // namespace pack
