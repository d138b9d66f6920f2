#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/geometry.h"

namespace engine {

/// Pixels in the form that painters draw from, rows from the top. It never changes once shared.
struct Bitmap {
    enum class Format {
        Colour,    ///< 32-bit ARGB words, premultiplied so that filtering leaves no fringes.
        Coverage,  ///< One byte of alpha a pixel.
    };

    Format format = Format::Colour;
    Size size{0};
    int stride = 0;  ///< Bytes a row, a multiple of four.
    std::vector<std::uint8_t> bytes;
};

using BitmapPtr = std::shared_ptr<const Bitmap>;

}  // namespace engine
