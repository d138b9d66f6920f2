#include "engine/graphics/brush.h"

#include <cmath>

namespace engine {
namespace {

/// The compositor counts in 16.16 fixed point, so nothing that reaches further out can be drawn.
constexpr float kReach = 15000;

/// Rounds at a fraction that layouts rarely hit, so that two sums for one edge agree on its pixel.
Vec2 Snap(Vec2 point) {
    return glm::floor(point + 0.51F);
}

/// False for a point that is not a number.
bool WithinReach(Vec2 point) {
    return std::abs(point.x) < kReach && std::abs(point.y) < kReach;
}

/// Whole turns leave rounding dust in a matrix, which would make an upright thing count as turned.
Vec2 WithoutDust(Vec2 axis) {
    constexpr float kDust = 1e-5F;
    return {std::abs(axis.x) < kDust * std::abs(axis.y) ? 0 : axis.x,
            std::abs(axis.y) < kDust * std::abs(axis.x) ? 0 : axis.y};
}

/// Never shrinks, which could open a gap between two sprites that touch.
float Fit(float pixels, float texels) {
    return pixels > 0 && texels > pixels - 0.02F && texels < pixels + 1 ? texels / pixels : 1;
}

/// A thin line keeps one pixel, unless it belongs between two neighbours.
void KeepHairline(float& snapped, float exact) {
    if (snapped == 0 && std::abs(exact) > 0.3F) snapped = std::copysign(1.0F, exact);
}

}  // namespace

Brush::Brush(DrawList& list, const Placement& placement, Color color, PixelBox clip)
    : list_(list),
      placement_{placement.origin, WithoutDust(placement.right), WithoutDust(placement.up)},
      color_(color),
      clip_(clip) {}

Vec2 Brush::TexelFit(Vec2 size, Vec2 texels) const {
    if (!placement_.Upright()) return Vec2(1);
    return {Fit(std::abs(placement_.right.x * size.x), texels.x),
            Fit(std::abs(placement_.up.y * size.y), texels.y)};
}

void Brush::Fill(const Rect& local, const BitmapPtr& bitmap, const Rect& source, bool joined) {
    Quad quad{.bitmap = bitmap,
              .source = source,
              .origin = placement_.At({local.x, local.Max().y}),
              .across = placement_.right * local.width,
              .down = placement_.up * -local.height,
              .color = color_,
              .joined = joined};
    if (quad.Upright()) {
        Vec2 extent = Snap(placement_.At({local.Max().x, local.y})) - Snap(quad.origin);
        if (!joined) {
            KeepHairline(extent.x, quad.across.x);
            KeepHairline(extent.y, quad.down.y);
        }
        quad.origin = Snap(quad.origin);
        quad.across.x = extent.x;
        quad.down.y = extent.y;
    }
    Add(std::move(quad));
}

bool Brush::IsNear(Vec2 point, float distance) const {
    return Rect::Between(Vec2(clip_.low) - distance, Vec2(clip_.high) + distance).Contains(point);
}

void Brush::Add(Quad quad) {
    const Vec2 low = quad.origin + glm::min(quad.across, 0.0F) + glm::min(quad.down, 0.0F);
    const Vec2 high = quad.origin + glm::max(quad.across, 0.0F) + glm::max(quad.down, 0.0F);
    const float area = std::abs(quad.across.x * quad.down.y - quad.across.y * quad.down.x);
    if (!(area >= 0.5F && quad.color.a > 0 && WithinReach(low) && WithinReach(high))) return;

    quad.box = clip_.Intersect({Size(glm::floor(low)), Size(glm::ceil(high))});
    if (quad.box.Empty()) return;
    for (int channel = 0; channel < 4; ++channel) {
        quad.color[channel] = quad.color[channel] > 0 ? std::min(quad.color[channel], 1.0F) : 0;
    }
    list_.push_back(std::move(quad));
}

}  // namespace engine
