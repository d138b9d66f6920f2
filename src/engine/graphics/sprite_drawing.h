#pragma once

#include "engine/graphics/bitmap.h"

namespace engine {

class Brush;
struct Sprite;

// The ways to lay a sprite of `page` over `frame`, a local rectangle.

/// Shows `part` of it, in fractions from its bottom left, where it lies in the whole.
void DrawPart(Brush& brush, const BitmapPtr& page, const Sprite& sprite, const Rect& frame, const Rect& part);
/// Stretches all but its borders, which shrink only when the frame is too small for them.
void DrawSliced(Brush& brush, const BitmapPtr& page, const Sprite& sprite, const Rect& frame);
/// Repeats it from the bottom left.
void DrawTiled(Brush& brush, const BitmapPtr& page, const Sprite& sprite, const Rect& frame);

}  // namespace engine
