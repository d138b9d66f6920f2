#include "engine/graphics/picture.h"

#include <climits>
#include <stdexcept>

#include <SDL_image.h>

#include "engine/graphics/pixel_view.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

constexpr std::string_view kPngStart{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};
constexpr std::string_view kJpegStart = "\xff\xd8";

/// The codecs would otherwise start on first use, which is not safe between threads.
void StartCodecs() {
    [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

/// Bytes beyond the end count as missing digits.
std::uint32_t BigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
    std::uint32_t number = 0;
    for (const char byte : bytes.substr(std::min(at, bytes.size()), count)) {
        number = number << 8U | static_cast<std::uint8_t>(byte);
    }
    return number;
}

bool Allowed(std::uint32_t width, std::uint32_t height) {
    return std::min(width, height) > 0 && std::max(width, height) <= kMaxPictureSide;
}

bool PngFits(std::string_view bytes) {
    return Allowed(BigEndian(bytes, kPngStart.size(), 4), BigEndian(bytes, kPngStart.size() + 4, 4));
}

/// Walks the segments to the frame header, which holds the size.
bool JpegFits(std::string_view bytes) {
    std::size_t at = kJpegStart.size();
    while (BigEndian(bytes, at, 1) == 0xff) {
        const std::uint32_t marker = BigEndian(bytes, at + 1, 1);
        const bool isTable = marker == 0xc4 || marker == 0xc8 || marker == 0xcc;
        if (marker >> 4U == 0xc && !isTable) return Allowed(BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2));
        // These have no length, so the decoder would find other segments than this walk does.
        if (marker < 0xc0 || (marker >= 0xd0 && marker <= 0xda)) return false;
        at += marker == 0xff ? 1 : 2 + BigEndian(bytes, at + 2, 2);
    }
    return false;
}

Surface Decode(std::string_view bytes) {
    const bool png = bytes.starts_with(kPngStart) && PngFits(bytes);
    const bool jpeg = bytes.starts_with(kJpegStart) && JpegFits(bytes);
    if ((!png && !jpeg) || bytes.size() > INT_MAX) return {nullptr, SDL_FreeSurface};
    StartCodecs();
    const Stream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    return {png ? IMG_LoadPNG_RW(stream.get()) : IMG_LoadJPG_RW(stream.get()), SDL_FreeSurface};
}

Picture Blank(int width, int height) {
    return {width, height, std::vector<std::uint8_t>(std::size_t{4} * width * height)};
}

PixelView View(const Picture& picture) {
    return ViewPixels(PIXMAN_a8b8g8r8, {picture.width, picture.height}, picture.pixels.data(), picture.width * 4);
}

}  // namespace

std::optional<Picture> DecodePicture(std::string_view bytes) {
    Surface surface = Decode(bytes);
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) return std::nullopt;
    Picture picture = Blank(surface->w, surface->h);
    SDL_ConvertPixels(surface->w, surface->h, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, picture.pixels.data(), picture.width * 4);
    return picture;
}

std::string EncodePng(const Picture& picture) {
    if (picture.pixels.empty()) return {};
    StartCodecs();
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(picture.pixels.data()), picture.width,
                                                             picture.height, 32, picture.width * 4, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    std::string png;
    SDL_RWops stream{};
    stream.hidden.unknown.data1 = &png;
    stream.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    if (!surface || IMG_SavePNG_RW(surface.get(), &stream, 0) != 0) throw std::runtime_error(SDL_GetError());
    return png;
}

Picture ResizeBilinear(const Picture& picture, int width, int height) {
    if (picture.pixels.empty() || width <= 0 || height <= 0) return {};
    Picture resized = Blank(width, height);
    const PixelView source = View(picture);
    pixman_transform_t scale;
    pixman_transform_init_scale(&scale, pixman_double_to_fixed(1.0 * picture.width / width),
                                pixman_double_to_fixed(1.0 * picture.height / height));
    pixman_image_set_transform(source.get(), &scale);
    pixman_image_set_filter(source.get(), PIXMAN_FILTER_BILINEAR, nullptr, 0);
    pixman_image_set_repeat(source.get(), PIXMAN_REPEAT_PAD);
    CopyPixels(source, nullptr, View(resized), {width, height});
    return resized;
}

}  // namespace engine
