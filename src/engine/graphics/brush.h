#pragma once

#include "engine/graphics/quad.h"

namespace engine {

/// Where local points lie in the picture, in pixels from its top left.
struct Placement {
    Vec2 origin{0};
    Vec2 right{1, 0};  ///< One local unit along x.
    Vec2 up{0, -1};    ///< One local unit along y.

    Vec2 At(Vec2 local) const { return origin + right * local.x + up * local.y; }
    /// Whether its axes are the picture's, mirrored or not.
    bool Upright() const { return right.y == 0 && up.x == 0; }
};

/// Turns one renderer's local rectangles into quads, with the colour and the masks it inherits.
class Brush {
public:
    Brush(DrawList& list, const Placement& placement, Color color, PixelBox clip);

    const Placement& GetPlacement() const { return placement_; }
    /// The colour the renderer is drawn in, which a quad may replace by one of its own.
    Color GetColor() const { return color_; }

    /// The factor that lets a sprite of `size` units cover exactly its `texels`, so that it is
    /// copied rather than blurred; 1 unless less than a pixel is missing.
    Vec2 TexelFit(Vec2 size, Vec2 texels) const;
    /// Mirrors what follows about the local y axis.
    void FlipX() { placement_.right = -placement_.right; }

    /// Draws `source` of a bitmap over a local rectangle; see Quad for `joined`.
    void Fill(const Rect& local, const BitmapPtr& bitmap, const Rect& source, bool joined = false);

    /// Whether a point of the picture is within `distance` of what the masks leave; never for a NaN.
    bool IsNear(Vec2 point, float distance) const;

    /// Adds a quad that is already placed, unless none of it can be seen.
    void Add(Quad quad);

private:
    DrawList& list_;
    Placement placement_;
    Color color_;
    PixelBox clip_;
};

}  // namespace engine
