#include "pack/layout.h"

#include <algorithm>
#include <numeric>

namespace pack {
namespace {

constexpr int kWidthStep = 64;

struct Space {
    Placement corner;
    Size size;
};

/// Puts the tallest first, each into the latest leftover space that holds it.
Layout ArrangeWithin(int pageWidth, std::span<const Size> sizes, std::span<const std::size_t> order,
                     int padding) {
    Layout layout{.placements = std::vector<Placement>(sizes.size())};
    std::vector<Space> spaces;
    for (std::size_t index : order) {
        const int width = sizes[index].width + 2 * padding;
        const int height = sizes[index].height + 2 * padding;
        const auto fits = [&](const Space& space) {
            return space.size.width >= width && space.size.height >= height;
        };
        if (std::ranges::none_of(spaces, fits)) {
            const Space page{{.page = static_cast<int>(layout.pages.size())}, {pageWidth, kMaxPageSide}};
            spaces.insert(spaces.begin(), page);
            layout.pages.emplace_back();
        }
        Space& below = *std::find_if(spaces.rbegin(), spaces.rend(), fits);
        const auto [page, x, y] = below.corner;
        const Space beside{{page, x + width, y}, {below.size.width - width, height}};
        below.corner.y += height;
        below.size.height -= height;
        spaces.push_back(beside);

        layout.placements[index] = {page, x + padding, y + padding};
        Size& used = layout.pages[page];
        used = {std::max(used.width, x + width), std::max(used.height, y + height)};
    }
    return layout;
}

/// The pages' area, with a little extra for each long side so that squarer and fewer pages win ties.
long Cost(const Layout& layout) {
    long cost = 0;
    for (const auto [width, height] : layout.pages) cost += long{width} * height + 32L * (width + height);
    return cost;
}

}  // namespace

Layout Arrange(std::span<const Size> sizes, int padding) {
    if (sizes.empty()) return {};
    std::vector<std::size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, std::greater{}, [&](std::size_t index) { return sizes[index].height; });

    const int widest = std::ranges::max(sizes, {}, &Size::width).width + 2 * padding;
    Layout best = ArrangeWithin(kMaxPageSide, sizes, order, padding);
    for (int width = widest; width < kMaxPageSide; width += kWidthStep) {
        Layout candidate = ArrangeWithin(width, sizes, order, padding);
        if (Cost(candidate) < Cost(best)) best = std::move(candidate);
    }
    return best;
}

}  // namespace pack
