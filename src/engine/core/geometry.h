#pragma once

#include <algorithm>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Size = glm::ivec2;

/// Red, green, blue and alpha. Values outside 0..1 are kept, and clamped only when drawing.
using Color = glm::vec4;

inline constexpr Color kWhite{1, 1, 1, 1};

/// Art and font sizes are given in pixels of a 1920 × 1080 screen.
inline constexpr float kPixelsPerUnit = 100;

/// An upright rectangle; (x, y) is the corner with the lowest coordinates.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect Between(Vec2 a, Vec2 b) {
        const Vec2 low{std::min(a.x, b.x), std::min(a.y, b.y)};
        return {low.x, low.y, std::max(a.x, b.x) - low.x, std::max(a.y, b.y) - low.y};
    }

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    bool Empty() const { return width <= 0 || height <= 0; }
    bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }

    /// The common part, empty when there is none.
    Rect Intersect(const Rect& other) const {
        const Vec2 low{std::max(x, other.x), std::max(y, other.y)};
        const Vec2 high{std::min(Max().x, other.Max().x), std::min(Max().y, other.Max().y)};
        return {low.x, low.y, high.x - low.x, high.y - low.y};
    }

    bool operator==(const Rect&) const = default;
};

/// The value the fraction `t`, clamped to 0..1, of the way from `from` to `to`.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * std::clamp(t, 0.0F, 1.0F);
}

}  // namespace engine
