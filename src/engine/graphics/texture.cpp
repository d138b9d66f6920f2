/*
 * Keeps a decoded picture and makes the premultiplied bitmap for drawing on first use. The size is
 * stored apart from the picture, so it outlasts pixels that are given up.
 */
#include "engine/graphics/texture.h"

#include <stdexcept>
#include <utility>

#include "engine/graphics/pixel_view.h"

namespace engine {
namespace {

/// Works in place, since a page of sprites is too large to hold twice.
Bitmap Premultiplied(Picture picture) {
    Bitmap bitmap{.size = {picture.width, picture.height},
                  .stride = picture.width * 4,
                  .bytes = std::move(picture.pixels)};
    const auto as = [&](pixman_format_code_t format) {
        return ViewPixels(format, bitmap.size, bitmap.bytes.data(), bitmap.stride);
    };
    // The same bytes serve as opaque colour, as alpha mask and as target, so a colour of 200 under
    // an alpha of 128 becomes about 100.
    CopyPixels(as(PIXMAN_x8b8g8r8), as(PIXMAN_a8b8g8r8), as(PIXMAN_a8r8g8b8), bitmap.size);
    return bitmap;
}

}  // namespace

Texture::Texture(Picture picture, Readable readable)
    : picture_(std::move(picture)), size_(picture_.width, picture_.height), readable_(readable) {
    // Negative sizes are ruled out first, because the product is computed unsigned.
    if (size_.x < 0 || size_.y < 0 || picture_.pixels.size() != std::size_t{4} * size_.x * size_.y) {
        throw std::invalid_argument("A picture's pixels do not match its size");
    }
}

Texture::~Texture() = default;

const BitmapPtr& Texture::Drawable() {
    if (!drawable_) {
        drawable_ = std::make_shared<Bitmap>(
            Premultiplied(readable_ == Readable::Yes ? picture_ : std::exchange(picture_, {})));
    }
    return drawable_;
}

}  // namespace engine
