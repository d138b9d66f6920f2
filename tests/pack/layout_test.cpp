/*
 * Packs 300 random rectangles and checks that none overlap, none leave their page, no page is too
 * large and little room is wasted.
 */
#include "pack/layout.h"

#include <random>

#include <SDL_rect.h>
#include <gtest/gtest.h>

namespace pack {
namespace {

TEST(Layout, KeepsPaddedRectanglesApartOnTightPages) {
    constexpr int kPadding = 2;
    // A fixed seed gives the same sizes on each run, so a failure can be repeated.
    std::mt19937 random(1);
    std::vector<Size> sizes(300);
    for (Size& size : sizes)
        size = {static_cast<int>(1 + random() % 600), static_cast<int>(1 + random() % 600)};

    const Layout layout = Arrange(sizes, kPadding);

    ASSERT_GT(layout.pages.size(), 1u);
    std::vector<std::vector<SDL_Rect>> taken(layout.pages.size());
    double spriteArea = 0;
    for (std::size_t index = 0; index < sizes.size(); ++index) {
        const auto [page, x, y] = layout.placements[index];
        const auto [width, height] = sizes[index];
        // Each cell includes its own padding, so two sprites in cells that merely touch are still
        // 2 + 2 = 4 pixels apart.
        const SDL_Rect cell{x - kPadding, y - kPadding, width + 2 * kPadding, height + 2 * kPadding};
        EXPECT_TRUE(cell.x >= 0 && cell.x + cell.w <= layout.pages[page].width);
        EXPECT_TRUE(cell.y >= 0 && cell.y + cell.h <= layout.pages[page].height);
        for (const SDL_Rect& other : taken[page]) EXPECT_FALSE(SDL_HasIntersection(&cell, &other));
        taken[page].push_back(cell);
        spriteArea += width * height;
    }
    double pageArea = 0;
    for (const auto [width, height] : layout.pages) {
        EXPECT_LE(std::max(width, height), kMaxPageSide);
        pageArea += width * height;
    }
    // Padding counts as waste here, since only the bare sprites are summed.
    EXPECT_GT(spriteArea / pageArea, 0.8);
}

}  // namespace
}  // namespace pack
