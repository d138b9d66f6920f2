/*
 * Finds what changed between two draw lists by comparing digests of square tiles. Each quad is
 * hashed and folded into the tiles that its box touches; tiles whose digest differs from last time
 * are joined into runs, and runs into boxes. The digests, list and size of one update are kept for
 * the next.
 */
#include "engine/graphics/damage.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace engine {
namespace {

constexpr int kTile = 32;

// Depends on order, so two overlapping quads that swap places change the digest.
std::uint64_t Mix(std::uint64_t digest, std::uint64_t value) {
    digest = (digest ^ value) * 0x9e3779b97f4a7c15U;
    return digest ^ digest >> 32U;
}

std::uint64_t Digest(const Quad& quad) {
    std::uint64_t digest = Mix(quad.joined ? 1 : 2, reinterpret_cast<std::uintptr_t>(quad.bitmap.get()));
    for (const Vec2 pair : {quad.source.Min(), quad.source.Max(), quad.origin, quad.across, quad.down,
                            Vec2(quad.color.r, quad.color.g), Vec2(quad.color.b, quad.color.a),
                            Vec2(quad.box.low), Vec2(quad.box.high)}) {
        // Takes the exact bits, so the smallest move counts as a change.
        digest = Mix(Mix(digest, std::bit_cast<std::uint32_t>(pair.x)), std::bit_cast<std::uint32_t>(pair.y));
    }
    return digest;
}

std::vector<std::uint64_t> TileDigests(const DrawList& list, Size tiles) {
    std::vector<std::uint64_t> digests(static_cast<std::size_t>(tiles.x) * tiles.y);
    for (const Quad& quad : list) {
        const std::uint64_t digest = Digest(quad);
        // Rounds outwards: a box from 40 to 70 gives 40 / 32 = 1 and (70 + 31) / 32 = 3, so tiles
        // 1 and 2.
        const PixelBox touched =
            PixelBox{quad.box.low / kTile, (quad.box.high + kTile - 1) / kTile}.Intersect({{0, 0}, tiles});
        for (int row = touched.low.y; row < touched.high.y; ++row) {
            for (int tile = row * tiles.x + touched.low.x; tile < row * tiles.x + touched.high.x; ++tile) {
                digests[tile] = Mix(digests[tile], digest);
            }
        }
    }
    return digests;
}

/// Adds a run of tiles, as part of the box above it when that is as wide.
void AddRun(std::vector<PixelBox>& boxes, const PixelBox& run) {
    // The box must start at the same column, and end at the same right edge just where this run
    // begins.
    const auto above = std::ranges::find_if(boxes, [&](const PixelBox& box) {
        return box.low.x == run.low.x && box.high == Size(run.high.x, run.low.y);
    });
    if (above == boxes.end()) {
        boxes.push_back(run);
    } else {
        above->high = run.high;
    }
}

}  // namespace

std::vector<PixelBox> Damage::Update(const DrawList& list, Size size) {
    const Size tiles = (size + kTile - 1) / kTile;
    const std::vector<std::uint64_t> before = std::exchange(digests_, TileDigests(list, tiles));
    last_ = list;
    // With another size the old digests may not match the tiles by index, so this must return
    // before they are compared. The first update and the one after Forget also end here, unless
    // the size is zero.
    if (std::exchange(size_, size) != size) return {{{0, 0}, size}};

    std::vector<PixelBox> boxes;
    for (int row = 0; row < tiles.y; ++row) {
        const auto differs = [&](int column) {
            return before[row * tiles.x + column] != digests_[row * tiles.x + column];
        };
        for (int column = 0; column < tiles.x; ++column) {
            const int first = column;
            while (column < tiles.x && differs(column)) ++column;
            // The last tiles may stick out of the picture: at a width of 100, the fourth column
            // runs from 96 and is cut from 128 to 100.
            if (column > first)
                AddRun(boxes, {Size(first, row) * kTile, glm::min(Size(column, row + 1) * kTile, size)});
        }
    }
    return boxes;
}

}  // namespace engine
