#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/graphics/typeface.h"

namespace engine {

enum class Font;

/// The installed fonts and the glyphs drawn from them so far. Nothing is opened until it is needed.
class Fonts {
public:
    /// The glyphs kept take about this much memory at most.
    static constexpr std::size_t kCacheBytes = 6U << 20U;

    Fonts();
    ~Fonts();

    /// One line of text. A character that `font` lacks comes from the first fallback that has it.
    std::vector<ShapedGlyph> Shape(std::u32string_view text, Font font);

    GlyphImage Image(const ShapedGlyph& glyph, const GlyphForm& form);
    std::size_t CachedBytes() const { return recent_.bytes + older_.bytes; }

private:
    class Catalog;

    struct Generation {
        std::map<std::tuple<const Typeface*, unsigned, GlyphForm>, GlyphImage> images;
        std::size_t bytes = 0;
    };

    Typeface* TypefaceFor(char32_t character, Font font);

    std::unique_ptr<Catalog> catalog_;
    /// When the recent glyphs fill half the cache they become the older ones, and those are dropped.
    Generation recent_;
    Generation older_;
};

}  // namespace engine
