#include "engine/graphics/text_layout.h"

#include <algorithm>
#include <span>
#include <string>

#include <utf8.h>

#include "engine/graphics/fonts.h"
#include "engine/graphics/text_mesh.h"

namespace engine {
namespace {

using Paragraph = std::vector<ShapedGlyph>;
using Line = std::span<const ShapedGlyph>;

// In ems. The baseline lies so that capitals, digits and Chinese characters are centred in their line.
constexpr float kLineHeight = 1.2F;
constexpr float kBaselineDepth = kLineHeight / 2 + 0.36F;
/// Lets a text fit a width that was measured from it.
constexpr float kSlack = 1e-3F;

/// A wrapped text that is too high is tried this much smaller, this many times.
constexpr float kShrinkStep = 0.96F;
constexpr int kShrinkTries = 40;

constexpr std::u32string_view kNeverFirst = U"，。、．：；！？）］｝」』】》〉〕…‥～—·・％”’,.:;!?)]}%";
constexpr std::u32string_view kNeverLast = U"（［｛「『【《〈〔“‘([{$";

bool IsSpace(char32_t character) {
    return character == U' ' || character == U'\u3000';
}

/// Chinese characters, kana, and their full-width punctuation.
bool IsWide(char32_t character) {
    return (character >= 0x2e80 && character <= 0x9fff) || (character >= 0xf900 && character <= 0xffef) ||
           (character >= 0x20000 && character <= 0x3ffff);
}

bool MayBreakBetween(char32_t before, char32_t after) {
    if (IsSpace(after) || kNeverFirst.find(after) != std::u32string_view::npos) return false;
    if (kNeverLast.find(before) != std::u32string_view::npos) return false;
    return IsSpace(before) || IsWide(before) || IsWide(after);
}

std::vector<Paragraph> ShapeParagraphs(Fonts& fonts, std::string_view text, Font font) {
    // The final line feed also turns a sequence that is cut short into an invalid one.
    const std::string ended = std::string(text) + '\n';
    std::vector<Paragraph> paragraphs;
    std::u32string characters;
    for (const char32_t character : utf8::utf8to32(utf8::replace_invalid(ended))) {
        if (character == U'\n') {
            paragraphs.push_back(fonts.Shape(characters, font));
            characters.clear();
        } else if (character >= U' ' || character == U'\t') {
            characters += std::max(character, U' ');
        }
    }
    return paragraphs;
}

float Width(Line line) {
    float width = 0;
    for (const ShapedGlyph& glyph : line) width += glyph.advance;
    return width;
}

/// How many glyphs go on the next line. A word that is wider than the line is cut.
std::size_t LineLength(Line rest, float limit) {
    std::size_t lastBreak = 0;
    float width = 0;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        if (i > 0 && MayBreakBetween(rest[i - 1].character, rest[i].character)) lastBreak = i;
        width += rest[i].advance;
        if (i > 0 && width > limit + kSlack && !IsSpace(rest[i].character))
            return lastBreak > 0 ? lastBreak : i;
    }
    return rest.size();
}

Line WithoutEndingSpaces(Line line) {
    while (!line.empty() && IsSpace(line.back().character)) line = line.first(line.size() - 1);
    return line;
}

/// Where the last word of the line begins, or 0 when the line holds one word, or part of one.
std::size_t LastWordStart(Line line) {
    line = WithoutEndingSpaces(line);
    for (std::size_t i = line.size(); i-- > 1;) {
        if (MayBreakBetween(line[i - 1].character, line[i].character)) return i;
    }
    return 0;
}

/// Moves the last word of the line before down to a last line that holds one word alone, if it fits.
/// Both lines lie in one paragraph, so what is between them is one run of its glyphs.
void PairLastWord(Line& before, Line& last, float limit) {
    const std::size_t start = LastWordStart(before);
    if (start == 0 || LastWordStart(last) > 0) return;
    const Line paired(before.data() + start, last.data() + last.size());
    if (Width(WithoutEndingSpaces(paired)) > limit + kSlack) return;
    last = paired;
    before = WithoutEndingSpaces(before.first(start));
}

/// `limit` is in ems, 0 for none.
std::vector<Line> BreakLines(const std::vector<Paragraph>& paragraphs, float limit, bool pairLastWord) {
    std::vector<Line> lines;
    for (Line rest : paragraphs) {
        const std::size_t first = lines.size();
        do {
            Line line = rest.first(limit > 0 ? LineLength(rest, limit) : rest.size());
            rest = rest.subspan(line.size());
            lines.push_back(rest.empty() ? line : WithoutEndingSpaces(line));
        } while (!rest.empty());
        if (pairLastWord && lines.size() - first >= 2) PairLastWord(lines.end()[-2], lines.back(), limit);
    }
    return lines;
}

/// In ems.
Vec2 Extent(const std::vector<Line>& lines, const TextStyle& style) {
    float width = 0;
    for (const Line line : lines) width = std::max(width, Width(line));
    return {width, kLineHeight * (1 + style.lineSpacing * static_cast<float>(lines.size() - 1))};
}

/// How much of a text lies before the origin: none, half or all, as both alignments count 0, 1, 2.
template <class Alignment>
float Share(Alignment alignment) {
    return static_cast<float>(alignment) / 2;
}

TextLayout Place(const std::vector<Line>& lines, float em, const TextStyle& style) {
    const Vec2 size = Extent(lines, style) * em;
    const float top = size.y * Share(style.verticalAlign);
    TextLayout layout{.em = em, .bounds = {-size.x * Share(style.align), top - size.y, size.x, size.y}};
    float baseline = top - kBaselineDepth * em;
    for (const Line line : lines) {
        float x = -Width(line) * em * Share(style.align);
        for (const ShapedGlyph& glyph : line) {
            if (!IsSpace(glyph.character))
                layout.glyphs.push_back({glyph, Vec2(x, baseline) + glyph.offset * em});
            x += glyph.advance * em;
        }
        baseline -= kLineHeight * style.lineSpacing * em;
    }
    return layout;
}

}  // namespace

TextLayout LayOutText(Fonts& fonts, std::string_view text, const TextStyle& style) {
    float em = style.size / kPixelsPerUnit;
    if (text.empty() || !(em > 0)) return {};
    const std::vector<Paragraph> paragraphs = ShapeParagraphs(fonts, text, style.font);

    std::vector<Line> lines = BreakLines(paragraphs, style.wrapWidth / em, style.pairLastWord);
    const auto tooHigh = [&] { return style.maxHeight > 0 && Extent(lines, style).y * em > style.maxHeight; };
    for (int tries = 0; style.wrapWidth > 0 && tries < kShrinkTries && tooHigh(); ++tries) {
        em *= kShrinkStep;
        lines = BreakLines(paragraphs, style.wrapWidth / em, style.pairLastWord);
    }

    const Vec2 extent = Extent(lines, style);
    if (tooHigh()) em = style.maxHeight / extent.y;
    if (style.maxWidth > 0 && extent.x * em > style.maxWidth) em = style.maxWidth / extent.x;
    return Place(lines, em, style);
}

}  // namespace engine
