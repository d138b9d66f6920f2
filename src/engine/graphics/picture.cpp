/*
 * Turns PNG and JPEG bytes into straight RGBA pixels and back, and scales such pixels. Decoding
 * picks the codec by the first two bytes and checks the size in the header before the pixels are
 * allocated; input that fails yields no picture, whereas a failed encoding throws. JPEG goes
 * through SDL_image, PNG through libpng and scaling through pixman, each working on the picture's
 * own tightly packed rows.
 */
#include "engine/graphics/picture.h"

#include <climits>
#include <stdexcept>

#include <SDL_image.h>
#include <png.h>

#include "engine/graphics/pixel_view.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr std::string_view kJpegStart = "\xff\xd8";

/// Bytes beyond the end count as missing digits.
std::uint32_t BigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
    std::uint32_t number = 0;
    // The start is clamped because substr throws past the end. Bytes 01 40 give 320, and a lone 01
    // gives 1.
    for (const char byte : bytes.substr(std::min(at, bytes.size()), count)) {
        number = number << 8U | static_cast<std::uint8_t>(byte);
    }
    return number;
}

bool Allowed(std::uint32_t width, std::uint32_t height) {
    return std::min(width, height) > 0 && std::max(width, height) <= kMaxPictureSide;
}

/// Walks the segments to the frame header, which holds the size.
bool JpegFits(std::string_view bytes) {
    std::size_t at = kJpegStart.size();
    while (BigEndian(bytes, at, 1) == 0xff) {
        const std::uint32_t marker = BigEndian(bytes, at + 1, 1);
        // These three share the range of the frame headers, 0xc0 to 0xcf, but carry no picture
        // size.
        const bool isTable = marker == 0xc4 || marker == 0xc8 || marker == 0xcc;
        // After the two marker bytes come a two-byte length, one byte of precision, then the
        // height before the width.
        if (marker >> 4U == 0xc && !isTable)
            return Allowed(BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2));
        // These have no length, so the decoder would find other segments than this walk does.
        if (marker < 0xc0 || (marker >= 0xd0 && marker <= 0xda)) return false;
        // The length counts itself but not the marker, so a length of 16 moves 18 bytes on; a
        // second 0xff is padding and is passed singly.
        at += marker == 0xff ? 1 : 2 + BigEndian(bytes, at + 2, 2);
    }
    return false;
}

Picture Blank(int width, int height) {
    return {width, height, std::vector<std::uint8_t>(std::size_t{4} * width * height)};
}

PixelView View(const Picture& picture) {
    return ViewPixels(PIXMAN_a8b8g8r8, {picture.width, picture.height}, picture.pixels.data(),
                      picture.width * 4);
}

std::optional<Picture> DecodeJpeg(std::string_view bytes) {
    if (!JpegFits(bytes) || bytes.size() > INT_MAX) return std::nullopt;
    // The codec would otherwise start on first use, which is not safe between threads.
    [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_JPG);
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 hands the stream over, so SDL_image closes it even when decoding fails.
    const Surface surface(IMG_LoadTyped_RW(stream, 1, "JPG"), SDL_FreeSurface);
    if (!surface) return std::nullopt;
    Picture picture = Blank(surface->w, surface->h);
    if (SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                          SDL_PIXELFORMAT_RGBA32, picture.pixels.data(), picture.width * 4) != 0) {
        return std::nullopt;
    }
    return picture;
}

/// Straight into the picture: a second copy of a page of sprites would double the time to load it.
std::optional<Picture> DecodePng(std::string_view bytes) {
    png_image image{.version = PNG_IMAGE_VERSION};
    const std::unique_ptr<png_image, decltype(&png_image_free)> reader(&image, png_image_free);
    // Only the header is read at this point, so an oversized picture costs no pixel memory.
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) ||
        !Allowed(image.width, image.height)) {
        return std::nullopt;
    }
    image.format = PNG_FORMAT_RGBA;
    // Without this flag, libpng takes 16-bit samples that name no colour space as linear, and they
    // would come out brighter.
    image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    Picture picture = Blank(static_cast<int>(image.width), static_cast<int>(image.height));
    if (!png_image_finish_read(&image, nullptr, picture.pixels.data(), 0, nullptr)) return std::nullopt;
    return picture;
}

}  // namespace

std::optional<Picture> DecodePicture(std::string_view bytes) {
    return bytes.starts_with(kJpegStart) ? DecodeJpeg(bytes) : DecodePng(bytes);
}

std::string EncodePng(const Picture& picture) {
    if (picture.pixels.empty()) return {};
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(picture.width),
                    .height = static_cast<png_uint_32>(picture.height),
                    .format = PNG_FORMAT_RGBA};
    // An upper bound at first; the write below replaces it with the true length, to which the
    // string is cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string png(size, '\0');
    if (!png_image_write_to_memory(&image, png.data(), &size, 0, picture.pixels.data(), 0, nullptr)) {
        throw std::runtime_error(image.message);
    }
    return png.substr(0, size);
}

std::string EncodeJpeg(const Picture& picture, int quality) {
    if (picture.pixels.empty()) return {};
    [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_JPG);
    // The pixels never grow as they are compressed, save for a little of the file's frame.
    constexpr std::size_t kFrameBytes = 1 << 16;
    std::string jpeg(picture.pixels.size() + kFrameBytes, '\0');
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(picture.pixels.data()), picture.width,
                                           picture.height, 32, picture.width * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    // Even 4096 by 4096 pixels need only 67174400 bytes, which fits an int.
    SDL_RWops* stream = SDL_RWFromMem(jpeg.data(), static_cast<int>(jpeg.size()));
    if (!surface || stream == nullptr || IMG_SaveJPG_RW(surface.get(), stream, 0, quality) != 0) {
        if (stream != nullptr) SDL_RWclose(stream);
        throw std::runtime_error(SDL_GetError());
    }
    // The position is the number of bytes written. It must be read before the stream closes, which
    // is why the save was told not to close it.
    jpeg.resize(static_cast<std::size_t>(SDL_RWtell(stream)));
    SDL_RWclose(stream);
    return jpeg;
}

Picture ResizeBilinear(const Picture& picture, int width, int height) {
    if (picture.pixels.empty() || width <= 0 || height <= 0) return {};
    Picture resized = Blank(width, height);
    const PixelView source = View(picture);
    pixman_transform_t scale;
    // Pixman maps target pixels back to the source, so the factor is old size over new: 200 pixels
    // shrunk to 50 give 4.
    pixman_transform_init_scale(&scale, pixman_double_to_fixed(1.0 * picture.width / width),
                                pixman_double_to_fixed(1.0 * picture.height / height));
    pixman_image_set_transform(source.get(), &scale);
    pixman_image_set_filter(source.get(), PIXMAN_FILTER_BILINEAR, nullptr, 0);
    // Edge pixels repeat, or the rim would blend with transparent pixels outside.
    pixman_image_set_repeat(source.get(), PIXMAN_REPEAT_PAD);
    CopyPixels(source, nullptr, View(resized), {width, height});
    return resized;
}

}  // namespace engine
