#pragma once

#include <vector>

#include <glm/common.hpp>

#include "engine/core/geometry.h"
#include "engine/graphics/bitmap.h"

namespace engine {

/// Whole pixels from `low` up to but without `high`, counted from the top left.
struct PixelBox {
    Size low{0};
    Size high{0};

    Size Extent() const { return high - low; }
    bool Empty() const { return high.x <= low.x || high.y <= low.y; }
    PixelBox Intersect(const PixelBox& other) const {
        return {glm::max(low, other.low), glm::min(high, other.high)};
    }

    bool operator==(const PixelBox&) const = default;
};

/// A rectangle of a bitmap laid on the picture as a parallelogram. Places are pixels from the top left.
struct Quad {
    BitmapPtr bitmap;
    Rect source;
    Vec2 origin{0};  ///< Where the top left of `source` lies.
    Vec2 across{0};  ///< From there to its top right.
    Vec2 down{0};    ///< From there to its bottom left.
    Color color = kWhite;
    PixelBox box;  ///< The pixels it may touch: those around it that no mask hides.
    /// It meets other quads edge to edge, where a softened edge would show as a seam.
    bool joined = false;

    /// An upright quad of colour has its corners on whole pixels.
    bool Upright() const { return across.y == 0 && down.x == 0; }
};

/// One picture, from back to front on black.
using DrawList = std::vector<Quad>;

}  // namespace engine
