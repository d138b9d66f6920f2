/*
 * Lays out short texts with Fonts and compares where the lines break, how wide and high they
 * become and which glyphs stand for the characters. Most tests call LayOutText directly, and those
 * about line breaks flatten its glyphs into one string with Lines. The last two go on to a
 * DrawnScene: one reads the colours of a captured picture, the other the quads of the draw list
 * and the size of the glyph cache. Expected breaks depend on real glyph widths, so other fonts may
 * need other widths here.
 */
#include <tuple>

#include <gtest/gtest.h>

#include "drawing.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/fonts.h"
#include "engine/graphics/text_layout.h"
#include "engine/graphics/text_mesh.h"

namespace engine::testing {
namespace {

/// The characters that are drawn, with a bar between lines.
std::u32string Lines(const TextLayout& layout) {
    std::u32string lines;
    for (std::size_t i = 0; i < layout.glyphs.size(); ++i) {
        // A line break is seen as a change of pen.y between neighbours. The layout keeps no glyph
        // for a space, so "aa bb" on one line comes out as "aabb".
        if (i > 0 && layout.glyphs[i].pen.y != layout.glyphs[i - 1].pen.y) lines += U'|';
        lines += layout.glyphs[i].shape.character;
    }
    return lines;
}

TEST(Text, BreaksBetweenWordsAndChineseCharactersButNotBesideTheirPunctuation) {
    // At width 3 and size 100 three Chinese characters fill a line. A closing mark may not start a
    // line, nor an opening one end it, so 三 moves down with its 。 in the second row. In the last
    // case the bad byte and the cut-off sequence after it become one replacement character each.
    const std::pair<std::string, std::u32string> cases[] = {
        {"one two\r\nsix", U"one|two|six"},   {"MMMMM", U"MMM|MM"},           {"一二三四五", U"一二三|四五"},
        {"一二三。四", U"一二|三。四"},       {"一二「三」", U"一二|「三」"}, {"一二1,000", U"一二|1,000"},
        {"a\xff\xe4\xb8", U"a\ufffd|\ufffd"},
    };
    Fonts fonts;
    for (const auto& [text, lines] : cases) {
        // The malformed text has just three glyphs, so it needs the narrower width to break at
        // all.
        const float width = text.starts_with('a') ? 2 : 3;
        EXPECT_EQ(Lines(LayOutText(fonts, text, {.size = 100, .wrapWidth = width})), lines) << text;
    }
}

// Each case leaves one word alone on a last line unless the line before gives it company.
TEST(Text, MayGiveALoneLastWordTheWordBeforeIt) {
    // Plain wrapping would leave 四 alone below 一二三, for example; with pairLastWord 三 goes down to
    // join it.
    const std::tuple<std::string, float, std::u32string> cases[] = {
        {"aa bb cc dd", 4.5F, U"aabb|ccdd"},
        {"aa bb cc dd\nee", 4.5F, U"aabb|ccdd|ee"},  // A line of its own is no lone word.
        {"i bbbbbb mm", 4.5F, U"ibbbbbb|mm"},        // "bbbbbb mm" would be too wide.
        {"aaaa bb ", 2.5F, U"aaaa|bb"},              // The line before has no word to spare.
        {"一二三四", 3.5F, U"一二|三四"},
        {"一二三四。", 3.5F, U"一二|三四。"},  // Punctuation is no company.
        {"MMMMM", 3.5F, U"MMM|MM"},            // A word cut in two gives nothing.
    };
    Fonts fonts;
    for (const auto& [text, width, lines] : cases) {
        const TextStyle style{.size = 100, .wrapWidth = width, .pairLastWord = true};
        EXPECT_EQ(Lines(LayOutText(fonts, text, style)), lines) << text;
    }
    // The same text and width as the first case but without pairLastWord, to show that the option
    // makes the difference.
    EXPECT_EQ(Lines(LayOutText(fonts, "aa bb cc dd", {.size = 100, .wrapWidth = 4.5F})), U"aabbcc|dd");
}

TEST(Text, IsKernedAndFindsEveryGlyphOnOneBaseline) {
    Fonts fonts;
    for (const Font font : {Font::Body, Font::Bold, Font::Heading}) {
        const auto width = [&](const char* text) {
            return LayOutText(fonts, text, {.font = font}).bounds.width;
        };
        // The pair must be at least one percent narrower than its letters apart, so a mere
        // rounding difference does not pass for kerning.
        EXPECT_LT(width("AV"), (width("A") + width("V")) * 0.99F);

        const TextLayout mixed = LayOutText(fonts, "Aᴇ開♠×", {.font = font});
        // Lines would put a bar wherever pen.y differs, so this also proves the single baseline.
        EXPECT_EQ(Lines(mixed), U"Aᴇ開♠×");
        // Index 0 is the glyph a font keeps for characters it lacks.
        for (const PlacedGlyph& glyph : mixed.glyphs) EXPECT_NE(glyph.shape.index, 0U);
    }
}

TEST(Text, IsAlignedAboutItsOriginAndShrinksToFit) {
    Fonts fonts;
    const char* text = "The quick brown fox jumps over the lazy dog";
    EXPECT_EQ(
        LayOutText(fonts, text, {.align = Align::Left, .verticalAlign = VerticalAlign::Bottom}).bounds.Min(),
        Vec2(0));
    EXPECT_EQ(
        LayOutText(fonts, text, {.align = Align::Right, .verticalAlign = VerticalAlign::Top}).bounds.Max(),
        Vec2(0));
    EXPECT_FLOAT_EQ(LayOutText(fonts, text, {.maxWidth = 2}).bounds.width, 2);

    // At size 100 the wrapped text is higher than 1, so it has to shrink. The width must still lie
    // between 3.2 and 4, which means the lines are broken anew at the smaller size rather than
    // scaled down as they were.
    const Rect rewrapped = LayOutText(fonts, text, {.size = 100, .wrapWidth = 4, .maxHeight = 1}).bounds;
    EXPECT_LE(rewrapped.height, 1);
    EXPECT_NEAR(rewrapped.width, 3.6, 0.4);
}

TEST(Text, DrawsFaceOverOutlineOverShadow) {
    DrawnScene scene(
        R"({"text": {"text": "一", "size": 800, "color": "#ff0000", "outline": 40, "outlineColor": "#00ff00",
                                  "shadow": [0, -60], "shadowColor": "#0000ff"}})");
    const Picture picture = scene.Capture();
    std::vector<unsigned> downwards;
    for (int y = 1; y < picture.height; ++y) {
        const unsigned colour = PixelAt(picture, 96, y);
        // A colour counts once two pixels in a row share it, which leaves out the blended pixels
        // at the edges; repeats of the last colour noted are dropped.
        if (colour == PixelAt(picture, 96, y - 1) && (downwards.empty() || downwards.back() != colour))
            downwards.push_back(colour);
    }
    EXPECT_EQ(downwards, (std::vector{kBlack, kGreen, kRed, kGreen, kBlue, kBlack}));
}

TEST(Text, IsCopiedPixelForPixelAtEverySizeFromABoundedCache) {
    DrawnScene scene(
        R"({"position": [0.013, 0.027], "text": {"text": "WM開始遊戲", "size": 100, "outline": 4}})",
        {1136, 640});
    // Steps of one percent give about 285 sizes between 0.2 and 3.4.
    for (float scale = 0.2F; scale < 3.4F; scale *= 1.01F) {
        scene.Root().SetLocalScale(Vec3(scale));
        const DrawList list = BuildDrawList(*scene, {1136, 640});
        // Six characters, each with an outline and a face.
        ASSERT_EQ(list.size(), 12U);
        for (const Quad& quad : list) {
            // A quad exactly as large as its bitmap and starting on a whole pixel is copied
            // without resampling, even though the object stands at a fractional position.
            ASSERT_EQ(quad.across + quad.down, Vec2(quad.bitmap->size));
            ASSERT_EQ(quad.origin, glm::floor(quad.origin));
        }
        ASSERT_LE(scene->GetFonts().CachedBytes(), Fonts::kCacheBytes);
    }
}

}  // namespace
}  // namespace engine::testing
