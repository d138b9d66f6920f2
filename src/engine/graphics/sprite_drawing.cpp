/*
 * Lays a sprite over a local rectangle by filling it piece by piece through the brush: one part, a
 * grid of nine, or repeated tiles. Each way works out matching pieces of the frame and of the
 * page. Frames have y pointing up while texels count down from the top, so vertical positions are
 * turned over in between.
 */
#include "engine/graphics/sprite_drawing.h"

#include <array>

#include "engine/graphics/brush.h"
#include "engine/graphics/texture_sets.h"

namespace engine {
namespace {

/// Along one side; tiles grow rather than become more.
constexpr float kMaxTiles = 64;

Vec2 SizeOf(const Rect& rect) {
    return {rect.width, rect.height};
}

/// The texels of `part`, which is in fractions from the sprite's bottom left.
Rect TexelsOf(const Sprite& sprite, const Rect& part) {
    const Rect& all = sprite.texels;
    // For a sprite 40 texels high, the lowest quarter starts 30 texels below its top and is 10
    // high.
    return {all.x + part.x * all.width, all.y + (1 - part.Max().y) * all.height, part.width * all.width,
            part.height * all.height};
}

/// The four lines that cut a rectangle into nine, from its lowest corner to its highest.
std::array<Vec2, 4> Cuts(const Rect& rect, Vec2 low, Vec2 high) {
    return {rect.Min(), rect.Min() + low, rect.Max() - high, rect.Max()};
}

Rect Cell(const std::array<Vec2, 4>& cuts, int column, int row) {
    return Rect::Between({cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y});
}

}  // namespace

void DrawPart(Brush& brush, const BitmapPtr& page, const Sprite& sprite, const Rect& frame,
              const Rect& part) {
    const Rect shown = part.Intersect({0, 0, 1, 1});
    if (shown.Empty()) return;
    const Vec2 fit = brush.TexelFit(SizeOf(frame), SizeOf(sprite.texels));
    const Vec2 corner = (frame.Min() + shown.Min() * SizeOf(frame)) * fit;
    const Vec2 size = SizeOf(shown) * SizeOf(frame) * fit;
    brush.Fill({corner.x, corner.y, size.x, size.y}, page, TexelsOf(sprite, shown));
}

void DrawSliced(Brush& brush, const BitmapPtr& page, const Sprite& sprite, const Rect& frame) {
    if (frame.Empty()) return;
    const Vec2 texels = SizeOf(sprite.texels);
    const Vec2 leftTop = glm::round(sprite.leftTop / sprite.size * texels);
    const Vec2 rightBottom = glm::round(sprite.rightBottom / sprite.size * texels);
    const Vec2 natural = sprite.size / texels * brush.TexelFit(sprite.size, texels);
    // The second term shrinks the borders when both do not fit: 60 texels of them in 0.3 units
    // allow 0.005 units a texel. The floor avoids dividing by zero when there are no borders.
    const Vec2 unitsPerTexel = glm::min(natural, SizeOf(frame) / glm::max(leftTop + rightBottom, 1e-3F));

    const auto from = Cuts(sprite.texels, leftTop, rightBottom);
    // The low side of the frame is its bottom, so it takes the bottom border.
    const auto to = Cuts(frame, Vec2(leftTop.x, rightBottom.y) * unitsPerTexel,
                         Vec2(rightBottom.x, leftTop.y) * unitsPerTexel);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column)
            brush.Fill(Cell(to, column, row), page, Cell(from, column, 2 - row), true);
    }
}

void DrawTiled(Brush& brush, const BitmapPtr& page, const Sprite& sprite, const Rect& frame) {
    // A tile of 1 unit in a frame 128 wide grows to 2, which gives 64 of them.
    const Vec2 tile =
        glm::max(sprite.size * brush.TexelFit(sprite.size, SizeOf(sprite.texels)), SizeOf(frame) / kMaxTiles);
    const Vec2 count = SizeOf(frame) / tile;
    for (int row = 0; static_cast<float>(row) < count.y; ++row) {
        for (int column = 0; static_cast<float>(column) < count.x; ++column) {
            const Vec2 cell(column, row);
            // With 2.5 tiles across, the third has a share of 0.5 and shows only the left half of
            // the sprite.
            const Vec2 share = glm::min(count - cell, 1.0F);
            const Vec2 corner = frame.Min() + cell * tile;
            brush.Fill(Rect::Between(corner, corner + share * tile), page,
                       TexelsOf(sprite, {0, 0, share.x, share.y}), true);
        }
    }
}

}  // namespace engine
