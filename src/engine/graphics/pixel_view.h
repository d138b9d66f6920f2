#pragma once

#include <cstdint>
#include <memory>
#include <new>

#include <pixman.h>

#include "engine/core/geometry.h"

namespace engine {

struct PixelViewDeleter {
    void operator()(pixman_image_t* image) const { pixman_image_unref(image); }
};

using PixelView = std::unique_ptr<pixman_image_t, PixelViewDeleter>;

/// The compositor's view of pixels that must outlive it; with none given it has clear ones of its own.
inline PixelView ViewPixels(pixman_format_code_t format, Size size, const void* pixels = nullptr,
                            int stride = 0) {
    auto* words = static_cast<std::uint32_t*>(const_cast<void*>(pixels));
    PixelView view(pixman_image_create_bits(format, size.x, size.y, words, stride));
    if (!view) throw std::bad_alloc();
    return view;
}

/// Replaces the first `size` pixels of `target` by those of `source` times those of `mask`, if any.
inline void CopyPixels(const PixelView& source, const PixelView& mask, const PixelView& target, Size size) {
    pixman_image_composite32(PIXMAN_OP_SRC, source.get(), mask.get(), target.get(), 0, 0, 0, 0, 0, 0, size.x,
                             size.y);
}

}  // namespace engine
