#include "pack/image.h"

#include <algorithm>
#include <memory>

#include <librsvg/rsvg.h>

namespace pack {
namespace {

template <typename T>
using GlibObject = std::unique_ptr<T, decltype([](T* object) { g_object_unref(object); })>;

void ThrowIfSet(GError* error, const Path& file) {
    if (!error) return;
    const std::string message = error->message;
    g_error_free(error);
    throw ContentError(file, message);
}

/// Cairo's pixels: premultiplied ARGB words.
std::vector<std::uint32_t> Rasterise(const Sprite& sprite, Size size) {
    GError* error = nullptr;
    const GlibObject<RsvgHandle> handle(rsvg_handle_new_from_data(
        reinterpret_cast<const guint8*>(sprite.svg.data()), sprite.svg.size(), &error));
    ThrowIfSet(error, sprite.source);

    std::vector<std::uint32_t> words(static_cast<std::size_t>(size.width) * size.height);
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(words.data()),
                                            CAIRO_FORMAT_ARGB32, size.width, size.height, size.width * 4);
    cairo_t* canvas = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, static_cast<double>(size.width), static_cast<double>(size.height)};
    rsvg_handle_render_document(handle.get(), canvas, &viewport, &error);
    cairo_destroy(canvas);
    cairo_surface_destroy(surface);
    ThrowIfSet(error, sprite.source);
    return words;
}

Pixel Unpremultiply(std::uint32_t word) {
    const std::uint32_t alpha = word >> 24;
    if (alpha == 0) return {};
    const auto channel = [&](int shift) {
        return static_cast<std::uint8_t>(
            std::min((((word >> shift) & 0xff) * 255 + alpha / 2) / alpha, 255u));
    };
    return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

}  // namespace

bool ReachesSides(const Sprite& sprite) {
    const std::vector<std::uint32_t> words = Rasterise(sprite, sprite.size);
    for (std::size_t row = 0; row < words.size(); row += sprite.size.width) {
        if ((words[row] >> 24U) != 0 || (words[row + sprite.size.width - 1] >> 24U) != 0) return true;
    }
    return false;
}

Image::Image(Size size) : size_(size), pixels_(Index(0, size.height)) {}

Image Image::Render(const Sprite& sprite, Size size) {
    Image image(size);
    std::ranges::transform(Rasterise(sprite, size), image.pixels_.begin(), Unpremultiply);
    image.Bleed();
    return image;
}

void Image::Bleed() {
    for (int y = 0; y < size_.height; ++y) {
        for (int x = 0; x < size_.width; ++x) {
            Pixel& pixel = pixels_[Index(x, y)];
            if (pixel.alpha != 0) continue;
            pixel = MostOpaqueNear(x, y);
            pixel.alpha = 0;
        }
    }
}

Pixel Image::MostOpaqueNear(int x, int y) const {
    Pixel best;
    for (int row = std::max(y - 1, 0); row <= std::min(y + 1, size_.height - 1); ++row)
        for (int column = std::max(x - 1, 0); column <= std::min(x + 1, size_.width - 1); ++column)
            if (const Pixel pixel = pixels_[Index(column, row)]; pixel.alpha > best.alpha) best = pixel;
    return best;
}

void Image::Paste(const Image& source, int x, int y, int padding) {
    const auto [width, height] = source.size_;
    for (int row = -padding; row < height + padding; ++row)
        for (int column = -padding; column < width + padding; ++column)
            pixels_[Index(x + column, y + row)] =
                source
                    .pixels_[source.Index(std::clamp(column, 0, width - 1), std::clamp(row, 0, height - 1))];
}

void Image::SavePng(const Path& file) const {
    const GlibObject<GdkPixbuf> pixbuf(
        gdk_pixbuf_new_from_data(reinterpret_cast<const guchar*>(pixels_.data()), GDK_COLORSPACE_RGB, TRUE, 8,
                                 size_.width, size_.height, size_.width * 4, nullptr, nullptr));
    create_directories(absolute(file).parent_path());
    GError* error = nullptr;
    gdk_pixbuf_save(pixbuf.get(), file.c_str(), "png", &error, "compression", "2", nullptr);
    ThrowIfSet(error, file);
}

}  // namespace pack
