#pragma once

#include <cstdint>
#include <vector>

#include "engine/graphics/quad.h"

namespace engine {

/// Finds the parts of a picture that differ from the one before, so that only they are painted.
class Damage {
public:
    /// The boxes, which do not overlap, in which `list` looks different from the list given last.
    std::vector<PixelBox> Update(const DrawList& list, Size size);
    /// Makes the next update name the whole picture.
    void Forget() { size_ = {0, 0}; }

private:
    Size size_{0};
    /// For each tile, a digest of the quads that touch it.
    std::vector<std::uint64_t> digests_;
    /// A bitmap is known by its address, which must not pass to another before the next update.
    DrawList last_;
};

}  // namespace engine
