#pragma once

#include <cstdint>
#include <vector>

#include "pack/sprite.h"

namespace pack {

/// A colour with straight (not premultiplied) alpha.
struct Pixel {
    std::uint8_t red = 0, green = 0, blue = 0, alpha = 0;
};

/// Pixels in rows, top row first.
/// Whether anything is drawn in the first or last column of the sprite at full size, as a caption
/// that is wider than its room is.
bool ReachesSides(const Sprite& sprite);

class Image {
public:
    explicit Image(Size size);

    /// Draws the sprite at this size. Its colours spread into the clear pixels beside them, so that
    /// filtering does not darken its outline.
    static Image Render(const Sprite& sprite, Size size);

    /// Copies `source` to (x, y) and repeats its outermost pixels `padding` times all round.
    void Paste(const Image& source, int x, int y, int padding);

    void SavePng(const Path& file) const;

private:
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * size_.width + x; }
    void Bleed();
    Pixel MostOpaqueNear(int x, int y) const;

    Size size_;
    std::vector<Pixel> pixels_;
};

}  // namespace pack
