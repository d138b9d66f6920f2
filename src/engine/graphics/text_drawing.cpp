#include <cmath>

#include <glm/geometric.hpp>

#include "engine/graphics/brush.h"
#include "engine/graphics/fonts.h"
#include "engine/graphics/text_layout.h"
#include "engine/graphics/text_mesh.h"

namespace engine {
namespace {

// Font sizes in pixels on screen.
constexpr float kSmallestSize = 2;
/// Below this, half a pixel of size and a quarter of a pixel of place can be seen.
constexpr float kFineSize = 32;
/// Larger texts are magnified from this size.
constexpr float kLargestSize = 256;
constexpr float kStepsPerDoubling = 24;

float RoundTo(float value, float step) {
    return std::round(value / step) * step;
}

/// A near size out of few, so that a text that grows or pulses meets glyphs that are already cached.
float Quantised(float size) {
    if (size < kFineSize) return RoundTo(size, 0.5F);
    return std::min(std::exp2(RoundTo(std::log2(size), 1 / kStepsPerDoubling)), kLargestSize);
}

/// Draws the glyphs of one text, once for each of its layers.
class GlyphStamper {
public:
    GlyphStamper(Fonts& fonts, const TextLayout& layout, Brush& brush, float size)
        : fonts_(fonts),
          layout_(layout),
          brush_(brush),
          placement_(brush.GetPlacement()),
          size_(Quantised(size)) {
        const bool even = std::abs(placement_.right.x + placement_.up.y) < 0.01F * placement_.right.x;
        onPixels_ = placement_.Upright() && even && size <= kLargestSize;
        across_ = onPixels_ ? Vec2(1, 0) : placement_.right * layout.em / size_;
        down_ = onPixels_ ? Vec2(0, 1) : placement_.up * -layout.em / size_;
    }

    /// `outline` and `offset` are in ems.
    void Stamp(Color color, float outline, Vec2 offset) {
        if (!(color.a > 0)) return;
        const GlyphForm form{
            size_, outline > 0 ? std::max(RoundTo(std::min(outline, 1.0F) * size_, 0.25F), 0.5F) : 0};
        // Whole pixels keep a shadow at one distance from every line.
        Vec2 shift = placement_.At(offset * layout_.em) - placement_.origin;
        if (onPixels_) shift = glm::round(shift);
        for (const PlacedGlyph& glyph : layout_.glyphs)
            Stamp(glyph.shape, placement_.At(glyph.pen) + shift, form, color);
    }

private:
    void Stamp(const ShapedGlyph& glyph, Vec2 pen, GlyphForm form, Color color) {
        if (!brush_.IsNear(pen, 3 * size_ * std::max(glm::length(across_), glm::length(down_)))) return;
        if (onPixels_) {
            const float x = RoundTo(pen.x, size_ < kFineSize ? 0.25F : 1);
            pen = {std::floor(x), std::round(pen.y)};
            form.shift = x - pen.x;
        }
        const GlyphImage image = fonts_.Image(glyph, form);
        if (!image.bitmap) return;
        const Vec2 size(image.bitmap->size);
        const Vec2 corner(image.corner);
        brush_.Add({.bitmap = image.bitmap,
                    .source = {0, 0, size.x, size.y},
                    .origin = pen + across_ * corner.x + down_ * corner.y,
                    .across = across_ * size.x,
                    .down = down_ * size.y,
                    .color = color});
    }

    Fonts& fonts_;
    const TextLayout& layout_;
    Brush& brush_;
    const Placement& placement_;
    float size_;
    /// Whether glyphs are copied pixel for pixel, rather than turned or stretched.
    bool onPixels_;
    /// One pixel of a glyph, on screen.
    Vec2 across_;
    Vec2 down_;
};

}  // namespace

void DrawText(Fonts& fonts, const TextLayout& layout, const TextStyle& style, Brush& brush) {
    const Placement& placement = brush.GetPlacement();
    const float size = layout.em * std::max(glm::length(placement.right), glm::length(placement.up));
    if (!(size >= kSmallestSize)) return;

    const Color face = brush.GetColor();
    // What lies behind the face fades faster, or it would darken a half-faded text.
    const Color behind{1, 1, 1, face.a * face.a};
    const float outline = style.outline / style.size;
    GlyphStamper stamper(fonts, layout, brush, size);
    if (style.shadow != Vec2(0))
        stamper.Stamp(style.shadowColor * behind, outline, style.shadow / style.size);
    if (outline > 0) stamper.Stamp(style.outlineColor * behind, outline, {0, 0});
    stamper.Stamp(face, 0, {0, 0});
}

}  // namespace engine
