/*
 * Holds a text with its style and computes two results from them when first asked: the size that
 * fits the style alone, and the layout that the bounds, the drawn size and the drawing share.
 * Changing the text or the style drops both results, while a new size limit drops only the layout.
 * A caller can therefore read fitted sizes, derive a common limit from them and set it without
 * spoiling what it has read.
 */
#include "engine/graphics/text_mesh.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/graphics/choice.h"
#include "engine/graphics/text_layout.h"

namespace engine {
namespace {

// Begins from the defaults of TextStyle, so a length, colour or shadow that the data leaves out
// gets its default and not the value of an earlier style.
TextStyle ReadStyle(const Data& data) {
    TextStyle style;
    ReadChoice(data, "font", {"body", "bold", "heading"}, style.font);
    ReadChoice(data, "align", {"left", "center", "right"}, style.align);
    ReadChoice(data, "valign", {"top", "middle", "bottom"}, style.verticalAlign);
    for (const auto& [key, length] : {std::pair{"size", &style.size},
                                      {"lineSpacing", &style.lineSpacing},
                                      {"wrapWidth", &style.wrapWidth},
                                      {"maxWidth", &style.maxWidth},
                                      {"maxHeight", &style.maxHeight},
                                      {"outline", &style.outline}}) {
        const auto value = data.Find(key);
        if (!value) continue;
        *length = value->Float();
        // Zero passes, since it stands for no limit in the wrap width and the greatest width and
        // height.
        if (*length < 0) value->Fail("must not be negative");
    }
    if (const auto pair = data.Find("pairLastWord")) style.pairLastWord = pair->Bool();
    if (const auto color = data.Find("outlineColor")) style.outlineColor = color->Colour();
    if (const auto shadow = data.Find("shadow")) style.shadow = shadow->Vector2();
    if (const auto color = data.Find("shadowColor")) style.shadowColor = color->Colour();
    return style;
}

}  // namespace

void TextMesh::Load(const Data& data) {
    // Data that is a bare text leaves the style and the colour as they are.
    if (data.IsText()) {
        SetText(data.Text());
        return;
    }
    data.AllowKeys({"text", "font", "size", "color", "align", "valign", "lineSpacing", "wrapWidth",
                    "pairLastWord", "maxWidth", "maxHeight", "outline", "outlineColor", "shadow",
                    "shadowColor"});
    if (const auto text = data.Find("text")) SetText(text->Text());
    if (const auto color = data.Find("color")) SetColor(color->Colour());
    SetStyle(ReadStyle(data));
}

void TextMesh::SetText(std::string_view text) {
    if (Change(text_, text)) Changed();
}

void TextMesh::SetStyle(const TextStyle& style) {
    if (Change(style_, style)) Changed();
}

void TextMesh::SetFontSize(float size) {
    if (Change(style_.size, size)) Changed();
}

void TextMesh::Changed() {
    fitted_.reset();
    layout_.reset();
}

// Leaves out `limit_` on purpose: a row that read limited sizes would take its own last limit for
// the room of the text, and could never let it grow again.
float TextMesh::FittedSize() const {
    if (!fitted_) fitted_ = LayOutText(GetEngine().GetFonts(), text_, style_).em * kPixelsPerUnit;
    return *fitted_;
}

float TextMesh::DrawnSize() const {
    return Layout().em * kPixelsPerUnit;
}

void TextMesh::LimitSize(float size) {
    if (Change(limit_, size)) layout_.reset();
}

float TextMesh::MeasureWidth(std::string_view text) const {
    // The other fields keep their defaults, so nothing wraps or shrinks. Line feeds still part the
    // text, and the widest line counts.
    return LayOutText(GetEngine().GetFonts(), text, {.font = style_.font, .size = style_.size}).bounds.width;
}

const TextLayout& TextMesh::Layout() const {
    if (!layout_) {
        TextStyle style = style_;
        // The limit only lowers the size: with a style of 36, a limit of 30 gives 30 and one of 40
        // gives 36. The text is then wrapped anew at that size, and may shrink further to fit.
        if (limit_ > 0) style.size = std::min(style.size, limit_);
        layout_ = std::make_shared<TextLayout>(LayOutText(GetEngine().GetFonts(), text_, style));
    }
    return *layout_;
}

Rect TextMesh::LocalBounds() const {
    return Layout().bounds;
}

void TextMesh::Draw(Brush& brush) const {
    DrawText(GetEngine().GetFonts(), Layout(), style_, brush);
}

}  // namespace engine
