#pragma once

#include <string_view>
#include <vector>

#include "engine/graphics/typeface.h"

namespace engine {

class Brush;
class Fonts;
struct TextStyle;

struct PlacedGlyph {
    ShapedGlyph shape;
    Vec2 pen{0};  ///< On the baseline.
};

/// A text broken into lines and aligned about the origin, in local units, whatever the screen.
struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    float em = 0;  ///< The font size, after shrinking to fit.
    Rect bounds;
};

TextLayout LayOutText(Fonts& fonts, std::string_view text, const TextStyle& style);

/// Draws shadow, outline and face from glyphs of the size they have on screen.
void DrawText(Fonts& fonts, const TextLayout& layout, const TextStyle& style, Brush& brush);

}  // namespace engine
