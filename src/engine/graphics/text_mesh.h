#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/graphics/renderer.h"

namespace engine {

struct TextLayout;

enum class Font { Body, Bold, Heading };
enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// Sizes are pixels at 1920 × 1080; widths and heights are local units, 0 for no limit.
struct TextStyle {
    Font font = Font::Bold;
    float size = 36;
    Align align = Align::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    float lineSpacing = 1;
    float wrapWidth = 0;  ///< Lines break here: between words, or between Chinese characters.
    /// The last line of a wrapped paragraph takes the last word of the line before rather than hold a
    /// word alone, when it has room.
    bool pairLastWord = false;
    float maxWidth = 0;   ///< A wider text is drawn smaller.
    float maxHeight = 0;  ///< A higher text is drawn smaller.
    float outline = 0;
    Color outlineColor{0, 0, 0, 1};
    Vec2 shadow{0};  ///< Pixels with y up: {0, -3} lies below the text.
    Color shadowColor{0, 0, 0, 0.5F};

    bool operator==(const TextStyle&) const = default;
};

/// Draws UTF-8 text, Chinese included. Invalid bytes draw as replacement marks.
class TextMesh final : public Renderer {
public:
    void Load(const Data& data) override;

    const std::string& Text() const { return text_; }
    void SetText(std::string_view text);

    const TextStyle& Style() const { return style_; }
    void SetStyle(const TextStyle& style);
    void SetFontSize(float size);

    /// The local width that `text` would have in this style before wrapping and shrinking.
    float MeasureWidth(std::string_view text) const;

    /// The size at which the text fits its style's room, however it is limited; 0 for no text.
    float FittedSize() const;
    /// Draws it no larger than `size`, 0 for no limit beyond the style's. The style stays as it is.
    void LimitSize(float size);
    /// The size it is drawn at.
    float DrawnSize() const;

    Rect LocalBounds() const override;
    void Draw(Brush& brush) const override;

private:
    const TextLayout& Layout() const;

    void Changed();

    std::string text_;
    TextStyle style_;
    float limit_ = 0;
    mutable std::optional<float> fitted_;
    mutable std::shared_ptr<const TextLayout> layout_;
};

}  // namespace engine
