#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Pixels in memory: 8-bit RGBA with straight alpha, rows from the top.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

/// No picture may be wider or higher than this.
inline constexpr int kMaxPictureSide = 4096;

// These three may be called from any thread.

/// A PNG or JPEG; none when it does not decode or is oversized, which is found before decoding.
std::optional<Picture> DecodePicture(std::string_view bytes);
std::string EncodePng(const Picture& picture);
/// A JPEG of `quality` 1..100, for pictures of the screen that are shown far from the game.
std::string EncodeJpeg(const Picture& picture, int quality);
Picture ResizeBilinear(const Picture& picture, int width, int height);

}  // namespace engine
