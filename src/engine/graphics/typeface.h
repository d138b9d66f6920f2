#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/bitmap.h"

namespace engine {

class Typeface;

/// A glyph in a line of text. Lengths are in ems, so they hold at every size.
struct ShapedGlyph {
    Typeface* typeface = nullptr;
    unsigned index = 0;
    char32_t character = 0;
    float advance = 0;
    Vec2 offset{0};
};

/// One way to draw a glyph. Lengths are pixels.
struct GlyphForm {
    float size = 0;
    float outline = 0;  ///< How far it is grown all round.
    float shift = 0;    ///< The fraction of a pixel that it lies to the right.

    // NOLINTNEXTLINE(modernize-use-nullptr): clang-tidy 14 misreads a defaulted comparison.
    auto operator<=>(const GlyphForm&) const = default;
};

struct GlyphImage {
    BitmapPtr bitmap;  ///< Null for a blank. It has a clear border, for filtering.
    Size corner{0};    ///< From the pen to its top left, y down.
};

/// One face of a font file.
class Typeface {
public:
    /// Null when the file cannot be used.
    static std::unique_ptr<Typeface> Open(const std::string& file, int index);
    ~Typeface();

    bool Has(char32_t character) const;
    /// Appends the kerned glyphs of `text`, from left to right.
    void Shape(std::u32string_view text, std::vector<ShapedGlyph>& glyphs);
    GlyphImage Rasterise(unsigned glyph, const GlyphForm& form);

private:
    struct Handles;

    Typeface();

    std::unique_ptr<Handles> handles_;
};

}  // namespace engine
