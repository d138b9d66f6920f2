#pragma once

#include <span>

#include "engine/graphics/picture.h"
#include "engine/graphics/quad.h"

namespace engine {

/// Someone else's 32-bit XRGB pixels to paint on, rows from the top.
struct Canvas {
    void* pixels = nullptr;
    Size size{0};
    int stride = 0;  ///< Bytes a row.
};

/// Paints the given parts of the canvas anew, without a graphics card.
void Paint(const DrawList& list, const Canvas& canvas, std::span<const PixelBox> parts);

/// Paints the whole list as an opaque picture.
Picture PaintPicture(const DrawList& list, Size size);

}  // namespace engine
