/*
 * Opens a font file for two libraries: HarfBuzz turns characters into glyph numbers and distances,
 * and FreeType turns a glyph number into an image. Shaping yields ems and so does not depend on a
 * size, while rasterising works in pixels and sets the size on the shared face. That size is
 * remembered between calls, so runs of glyphs of one size set it once.
 */
#include "engine/graphics/typeface.h"

#include <cmath>
#include <cstring>

#include <ft2build.h>
#include <hb.h>

#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

namespace engine {
namespace {

// FreeType counts in 64ths of a pixel: 1.5 becomes 96.
FT_Pos ToFixed(float pixels) {
    return std::lround(pixels * 64);
}

GlyphImage ImageOf(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& rows = glyph.bitmap;
    if (rows.width == 0 || rows.rows == 0 || rows.pixel_mode != FT_PIXEL_MODE_GRAY) return {};
    // Adds an empty pixel on every side. A glyph of 5 × 7 becomes 7 × 9, with a stride of 8, the
    // next multiple of 4.
    const Size size = Size(rows.width, rows.rows) + 2;
    Bitmap bitmap{.format = Bitmap::Format::Coverage, .size = size, .stride = (size.x + 3) / 4 * 4};
    bitmap.bytes.resize(static_cast<std::size_t>(bitmap.stride) * size.y);
    for (std::ptrdiff_t row = 0; row < rows.rows; ++row) {
        std::memcpy(&bitmap.bytes[(row + 1) * bitmap.stride + 1], rows.buffer + row * rows.pitch, rows.width);
    }
    // The offset moves by one for the border. FreeType measures `top` upwards from the baseline,
    // so the sign turns for rows that run down.
    return {std::make_shared<Bitmap>(std::move(bitmap)), {glyph.left - 1, -glyph.top - 1}};
}

}  // namespace

struct Typeface::Handles {
    // The shaper goes first, since it may read memory that the face has mapped, and the library
    // last, since it closes the face too. Handles that Open did not reach are still null, which
    // these calls accept.
    ~Handles() {
        hb_font_destroy(shaper);
        FT_Stroker_Done(stroker);
        FT_Done_FreeType(library);
    }

    FT_Library library = nullptr;
    FT_Face face = nullptr;
    FT_Stroker stroker = nullptr;
    hb_font_t* shaper = nullptr;
    float size = 0;
};

Typeface::Typeface() : handles_(std::make_unique<Handles>()) {}

Typeface::~Typeface() = default;

std::unique_ptr<Typeface> Typeface::Open(const std::string& file, int index) {
    std::unique_ptr<Typeface> typeface(new Typeface);
    Handles& handles = *typeface->handles_;
    if (FT_Init_FreeType(&handles.library) != 0 ||
        FT_New_Face(handles.library, file.c_str(), index, &handles.face) != 0 ||
        !FT_IS_SCALABLE(handles.face) || FT_Stroker_New(handles.library, &handles.stroker) != 0) {
        return nullptr;
    }
    // The shaper reads the mapped file that the rasteriser already has.
    const FT_StreamRec& stream = *handles.face->stream;
    hb_blob_t* blob = stream.base ? hb_blob_create(reinterpret_cast<const char*>(stream.base), stream.size,
                                                   HB_MEMORY_MODE_READONLY, nullptr, nullptr)
                                  : hb_blob_create_from_file(file.c_str());
    hb_face_t* face = hb_face_create(blob, index);
    // The font keeps its face, and the face its blob, so both references can be dropped below.
    // With no scale set, HarfBuzz answers in font units, which Shape divides by the units per em.
    handles.shaper = hb_font_create(face);
    hb_face_destroy(face);
    hb_blob_destroy(blob);
    return typeface;
}

bool Typeface::Has(char32_t character) const {
    return FT_Get_Char_Index(handles_->face, character) != 0;
}

void Typeface::Shape(std::u32string_view text, std::vector<ShapedGlyph>& glyphs) {
    const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(),
                                                                            hb_buffer_destroy);
    hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const std::uint32_t*>(text.data()),
                        static_cast<int>(text.size()), 0, -1);
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    // Otherwise the user's locale would choose among the regional forms of Chinese characters.
    hb_buffer_set_language(buffer.get(), hb_language_from_string("zh-Hant", -1));
    // Direction and language are set already, so this only fills in the script.
    hb_buffer_guess_segment_properties(buffer.get());
    // A ligature would join several characters in one glyph, while line breaking judges each glyph
    // by a single character.
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START,
                                   HB_FEATURE_GLOBAL_END};
    hb_shape(handles_->shaper, buffer.get(), &noLigatures, 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    const float em = handles_->face->units_per_EM;
    for (unsigned i = 0; i < count; ++i) {
        // After shaping, `codepoint` holds a glyph number. The cluster is an index into `text` and
        // leads back to the character. An advance of 500 in a font of 1000 units per em becomes
        // 0.5.
        glyphs.push_back({this, infos[i].codepoint, text[infos[i].cluster],
                          static_cast<float>(places[i].x_advance) / em,
                          Vec2(places[i].x_offset, places[i].y_offset) / em});
    }
}

GlyphImage Typeface::Rasterise(unsigned glyph, const GlyphForm& form) {
    FT_Face face = handles_->face;
    // At 72 dots per inch a point is a pixel, so the size is the em in pixels. It is recorded only
    // after it was set, so a failure is not mistaken for the current size.
    if (handles_->size != form.size && FT_Set_Char_Size(face, 0, ToFixed(form.size), 72, 72) != 0) return {};
    handles_->size = form.size;
    // Light hinting sharpens horizontal strokes and leaves the widths, and so the spacing, alone.
    if (FT_Load_Glyph(face, glyph, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) return {};
    // Shifts by parts of a pixel, 0.25 being 16 units. This must come before FT_Get_Glyph, which
    // copies the outline.
    FT_Outline_Translate(&face->glyph->outline, ToFixed(form.shift), 0);

    FT_Glyph shape = nullptr;
    if (FT_Get_Glyph(face->glyph, &shape) != 0) return {};
    if (form.outline > 0) {
        FT_Stroker_Set(handles_->stroker, ToFixed(form.outline), FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        // Replaces the copy by its outer border, a filled shape that is larger by the outline's
        // width on every side, and frees the former one.
        FT_Glyph_StrokeBorder(&shape, handles_->stroker, 0, 1);
    }
    const bool drawn = FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, 1) == 0;
    // Takes ownership only now, because the stroker and the renderer may each have put another
    // glyph in `shape`. If rendering fails, the outline is still there and is freed here.
    const std::unique_ptr<FT_GlyphRec, decltype(&FT_Done_Glyph)> owner(shape, FT_Done_Glyph);
    return drawn ? ImageOf(*reinterpret_cast<FT_BitmapGlyph>(shape)) : GlyphImage{};
}

}  // namespace engine
