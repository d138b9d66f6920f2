#pragma once

#include <memory>

#include "engine/core/geometry.h"
#include "engine/graphics/bitmap.h"
#include "engine/graphics/picture.h"

namespace engine {

/// A picture that can be drawn. It is shared, and lives as long as anything shows or holds it.
class Texture {
public:
    /// Whether the pixels stay in memory once the display has its own copy.
    enum class Readable { No, Yes };

    explicit Texture(Picture picture, Readable readable = Readable::Yes);
    ~Texture();

    Size GetSize() const { return size_; }
    /// Empty for an unreadable texture that has been drawn.
    const Picture& Pixels() const { return picture_; }

    /// The copy that is drawn from, made on first use.
    const BitmapPtr& Drawable();

private:
    Picture picture_;
    Size size_;
    Readable readable_;
    BitmapPtr drawable_;
};

using TexturePtr = std::shared_ptr<Texture>;

/// What renderers share: a page of a texture set, or a tint for texts. Set it up before use;
/// a change shows with the next frame that is drawn.
struct Material {
    TexturePtr mainTexture;
    Color color = kWhite;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace engine
