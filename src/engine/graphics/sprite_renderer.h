#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/graphics/renderer.h"

namespace engine {

struct Sprite;

/// Draws a packaged sprite by name, or a whole texture.
class SpriteRenderer final : public Renderer {
public:
    enum class Mode { Plain, Sliced, Tiled, Clipped };

    void Load(const Data& data) override;

    /// Looks in the scene file's "set" first, then in every set. "" shows nothing; an unknown
    /// name is logged as an error.
    void SetSprite(std::string_view name);
    const std::string& SpriteName() const { return spriteName_; }

    /// Shows a whole texture about its centre, in place of a named sprite. Null shows nothing.
    void SetTexture(TexturePtr texture, float pixelsPerUnit = kPixelsPerUnit);
    const TexturePtr& GetTexture() const { return texture_; }

    Mode GetMode() const { return mode_; }
    void SetMode(Mode mode);

    /// The drawn size in local units: the sprite's own until one is set, which then also holds
    /// for later sprites and textures.
    Vec2 GetSize() const;
    void SetSize(Vec2 size);

    /// The part that a clipped sprite shows, in fractions from its bottom left; it may overhang.
    Rect ClipRect() const { return clipRect_; }
    void SetClipRect(const Rect& rect);

    Rect LocalBounds() const override;
    void Draw(Brush& brush) const override;

private:
    Vec2 OwnSize() const;
    Rect Frame() const;
    /// `place` is named when there is no such sprite.
    void ShowSprite(std::string_view name, std::string_view place);

    std::string set_;
    std::string spriteName_;
    const Sprite* sprite_ = nullptr;
    TexturePtr texture_;
    float pixelsPerUnit_ = kPixelsPerUnit;
    bool flipX_ = false;
    Mode mode_ = Mode::Plain;
    std::optional<Vec2> size_;
    Rect clipRect_{0, 0, 1, 1};
};

}  // namespace engine
