/*
 * Chooses a typeface for each character, shapes text with it and caches the drawn glyphs. The
 * catalog asks Fontconfig for faces and remembers the answers, failures included. Shape cuts a
 * text into runs that share a typeface, and the glyphs it returns name the typeface that Image
 * later rasterises them with.
 */
#include "engine/graphics/fonts.h"

#include <array>
#include <utility>

#include <fontconfig/fontconfig.h>

#include "engine/core/errors.h"
#include "engine/graphics/text_mesh.h"

namespace engine {
namespace {

using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

/// What a cached glyph costs besides its pixels.
constexpr std::size_t kEntryBytes = 200;

/// Font patterns, in the order in which they are asked for a character.
std::array<std::string_view, 3> Choices(Font font) {
    switch (font) {
        case Font::Body: return {"Lato:regular", "Noto Sans CJK TC:regular", "sans:regular"};
        case Font::Bold: return {"Lato:bold", "Noto Sans CJK TC:bold", "sans:bold"};
        default: return {"Roboto Slab:bold", "Lato:bold", "Noto Sans CJK TC:bold"};
    }
}

}  // namespace

/// Finds and opens installed fonts.
class Fonts::Catalog {
public:
    /// The nearest installed face to a pattern, or null.
    Typeface* Named(std::string_view name) {
        // A null answer is stored as well, so a pattern without a match is looked up only once.
        // The key is a view, so the name must outlive the catalog, as the literals in Choices do.
        const auto [entry, added] = named_.try_emplace(name);
        if (added) entry->second = Match(Parse(name));
        return entry->second;
    }

    /// The nearest one that has `character`, or null.
    Typeface* Having(char32_t character, std::string_view name) {
        const auto [entry, added] = having_.try_emplace({character, name});
        if (!added) return entry->second;
        const Pattern pattern = Parse(name);
        FcCharSet* wanted = FcCharSetCreate();
        FcCharSetAddChar(wanted, character);
        FcPatternAddCharSet(pattern.get(), FC_CHARSET, wanted);
        // The pattern keeps its own reference to the set, so this one can go.
        FcCharSetDestroy(wanted);
        Typeface* typeface = Match(pattern);
        // Fontconfig returns the nearest face even if it lacks the character, so the result has to
        // be checked.
        return entry->second = typeface && typeface->Has(character) ? typeface : nullptr;
    }

private:
    static Pattern Parse(std::string_view name) {
        // These are wishes that weigh in the match, not a filter.
        const std::string text = std::string(name) + ":scalable=true:color=false";
        return {FcNameParse(reinterpret_cast<const FcChar8*>(text.c_str())), FcPatternDestroy};
    }

    Typeface* Match(const Pattern& pattern) {
        // Reading the installed fonts is slow, so it waits for the first match.
        if (!config_) config_.reset(FcInitLoadConfigAndFonts());
        // Both substitutions must come before FcFontMatch, which expects a completed pattern.
        FcConfigSubstitute(config_.get(), pattern.get(), FcMatchPattern);
        FcDefaultSubstitute(pattern.get());
        FcResult result{};
        const Pattern match(FcFontMatch(config_.get(), pattern.get(), &result), FcPatternDestroy);
        FcChar8* path = nullptr;
        int index = 0;
        if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &path) != FcResultMatch) return nullptr;
        // Picks a face within a file that holds several; stays 0 when the match names none.
        FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);

        // `path` points into `match`, which is freed on return, so the key needs a copy.
        const std::string file = reinterpret_cast<const char*>(path);
        // Patterns that lead to the same file and index share one Typeface. Shape relies on this
        // when it compares pointers to find the end of a run.
        const auto [entry, added] = opened_.try_emplace({file, index});
        if (added) entry->second = Typeface::Open(file, index);
        return entry->second.get();
    }

    std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config_{nullptr, FcConfigDestroy};
    std::map<std::pair<std::string, int>, std::unique_ptr<Typeface>> opened_;
    std::map<std::string_view, Typeface*> named_;
    std::map<std::pair<char32_t, std::string_view>, Typeface*> having_;
};

Fonts::Fonts() : catalog_(std::make_unique<Catalog>()) {}

Fonts::~Fonts() = default;

// Does not return null. It tries the choices in order, then any face that has the character, then
// the first choice even though it lacks it, and throws if that is missing too.
Typeface* Fonts::TypefaceFor(char32_t character, Font font) {
    const auto choices = Choices(font);
    for (const std::string_view name : choices) {
        if (Typeface* typeface = catalog_->Named(name); typeface && typeface->Has(character)) return typeface;
    }
    if (Typeface* typeface = catalog_->Having(character, choices.front())) return typeface;
    if (Typeface* typeface = catalog_->Named(choices.front())) return typeface;
    throw StartUpError("No usable font is installed. Install Lato, Roboto Slab and Noto Sans CJK.");
}

std::vector<ShapedGlyph> Fonts::Shape(std::u32string_view text, Font font) {
    std::vector<ShapedGlyph> glyphs;
    while (!text.empty()) {
        Typeface* typeface = TypefaceFor(text.front(), font);
        // The first character is already settled, so each pass takes at least one and the loop
        // ends.
        std::size_t length = 1;
        while (length < text.size() && TypefaceFor(text[length], font) == typeface) ++length;
        typeface->Shape(text.substr(0, length), glyphs);
        text.remove_prefix(length);
    }
    return glyphs;
}

// Keeps two generations of images. When the recent one would outgrow half the budget it becomes
// the older one, and the former older one is dropped. A glyph found in the older one is copied
// into the recent one, so glyphs in use survive while the rest fade out without any tracking of
// single uses.
GlyphImage Fonts::Image(const ShapedGlyph& glyph, const GlyphForm& form) {
    const std::tuple<const Typeface*, unsigned, GlyphForm> key{glyph.typeface, glyph.index, form};
    if (const auto found = recent_.images.find(key); found != recent_.images.end()) return found->second;

    const auto old = older_.images.find(key);
    GlyphImage image =
        old != older_.images.end() ? old->second : glyph.typeface->Rasterise(glyph.index, form);
    // The fixed part makes glyphs without a bitmap count too, so they cannot pile up unnoticed.
    const std::size_t bytes = kEntryBytes + (image.bitmap ? image.bitmap->bytes.size() : 0);
    // `image` is a copy by now, so it outlasts the generation it may have come from.
    if (recent_.bytes + bytes > kCacheBytes / 2) older_ = std::exchange(recent_, {});
    recent_.images.emplace(key, image);
    recent_.bytes += bytes;
    return image;
}

}  // namespace engine
