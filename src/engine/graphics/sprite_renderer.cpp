/*
 * Shows either a named sprite or a whole texture: choosing one clears the other, and where both
 * could answer, the sprite is asked first. Drawing builds the frame from size and pivot around the
 * local origin, then hands it to the function for the mode. A size once set outlives changes of
 * sprite or texture.
 */
#include "engine/graphics/sprite_renderer.h"

#include <fmt/core.h>

#include "engine/engine.h"
#include "engine/graphics/brush.h"
#include "engine/graphics/choice.h"
#include "engine/graphics/sprite_drawing.h"
#include "engine/graphics/texture_sets.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

Rect ReadRect(const Data& data) {
    const std::vector<Data> items = data.Items();
    if (items.size() != 4) data.Fail("expected [x, y, width, height]");
    return {items[0].Float(), items[1].Float(), items[2].Float(), items[3].Float()};
}

}  // namespace

void SpriteRenderer::Load(const Data& data) {
    // A bare text is short for the name alone.
    if (data.IsText()) {
        ShowSprite(data.Text(), data.Place());
        return;
    }
    data.AllowKeys({"name", "set", "size", "mode", "color", "clip", "flipX", "picture"});
    // The set comes first because looking up the name uses it.
    if (const auto set = data.Find("set")) set_ = set->Text();
    if (const auto name = data.Find("name")) ShowSprite(name->Text(), name->Place());
    // Read after the name, so a picture wins when both are given.
    if (const auto picture = data.Find("picture")) {
        auto [texture, pixelsPerUnit] = GetEngine().GetTextureSets().LoadPicture(picture->Text());
        SetTexture(std::move(texture), pixelsPerUnit);
    }
    if (const auto size = data.Find("size")) SetSize(size->Vector2());
    if (const auto color = data.Find("color")) SetColor(color->Colour());
    if (const auto clip = data.Find("clip")) SetClipRect(ReadRect(*clip));
    if (const auto flip = data.Find("flipX")) flipX_ = flip->Bool();
    ReadChoice(data, "mode", {"plain", "sliced", "tiled", "clipped"}, mode_);
}

void SpriteRenderer::SetSprite(std::string_view name) {
    // Showing a texture has cleared the name, so "" would look unchanged although the texture must
    // still go.
    if (name != spriteName_ || texture_) ShowSprite(name, GetObject().Path());
}

void SpriteRenderer::ShowSprite(std::string_view name, std::string_view place) {
    Change(sprite_, GetEngine().GetTextureSets().FindSprite(name, set_));
    Change(texture_, nullptr);
    spriteName_ = name;
    // The unknown name is kept, so setting it again through SetSprite logs no second error.
    if (!sprite_ && !spriteName_.empty()) {
        GetEngine().GetLog().Error(fmt::format("{}: there is no sprite \"{}\"", place, spriteName_));
    }
}

void SpriteRenderer::SetTexture(TexturePtr texture, float pixelsPerUnit) {
    Change(sprite_, nullptr);
    Change(texture_, std::move(texture));
    Change(pixelsPerUnit_, pixelsPerUnit);
    spriteName_.clear();
}

void SpriteRenderer::SetMode(Mode mode) {
    Change(mode_, mode);
}

Vec2 SpriteRenderer::GetSize() const {
    return size_.value_or(OwnSize());
}

void SpriteRenderer::SetSize(Vec2 size) {
    Change(size_, size);
}

void SpriteRenderer::SetClipRect(const Rect& rect) {
    Change(clipRect_, rect);
}

Vec2 SpriteRenderer::OwnSize() const {
    if (sprite_) return sprite_->size;
    // 200 pixels at 100 to a unit give 2 units.
    return texture_ ? Vec2(texture_->GetSize()) / pixelsPerUnit_ : Vec2(0);
}

Rect SpriteRenderer::Frame() const {
    const Vec2 size = GetSize();
    // A size of (4, 2) with its pivot at (0.5, 0) puts the lower left corner at (-2, 0); a texture
    // hangs by its centre.
    const Vec2 corner = -size * (sprite_ ? sprite_->pivot : Vec2(0.5F));
    return {corner.x, corner.y, size.x, size.y};
}

Rect SpriteRenderer::LocalBounds() const {
    const Rect frame = Frame();
    // Mirrored about the local origin rather than the middle: a frame from -1 to 3 covers -3 to 1.
    const Vec2 flip{flipX_ ? -1 : 1, 1};
    return Rect::Between(frame.Min() * flip, frame.Max() * flip);
}

void SpriteRenderer::Draw(Brush& brush) const {
    // A page is not loaded for a sprite that waits off screen.
    if (!IsVisible()) return;
    Texture* texture = sprite_ ? GetEngine().GetTextureSets().PageOf(*sprite_) : texture_.get();
    if (!texture || texture->GetSize().x == 0 || texture->GetSize().y == 0) return;

    // Dresses a bare texture as a sprite covering all of it, so the drawing functions need to know
    // one form only.
    const Sprite whole{.texels = Rect::Between({0, 0}, texture->GetSize()), .size = OwnSize()};
    const Sprite& sprite = sprite_ ? *sprite_ : whole;
    const BitmapPtr& page = texture->Drawable();
    // The brush does the mirroring, so the frame passed below is the unflipped one.
    if (flipX_) brush.FlipX();
    switch (mode_) {
        case Mode::Plain: return DrawPart(brush, page, sprite, Frame(), {0, 0, 1, 1});
        case Mode::Clipped: return DrawPart(brush, page, sprite, Frame(), clipRect_);
        case Mode::Sliced: return DrawSliced(brush, page, sprite, Frame());
        case Mode::Tiled: return DrawTiled(brush, page, sprite, Frame());
    }
}

}  // namespace engine
