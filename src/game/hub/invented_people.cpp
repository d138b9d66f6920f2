/*
 * Gives made-up opponents their names, read from the text tables, and their avatar frames, drawn
 * at random.
 */
#include "game/hub/invented_people.h"

#include <algorithm>

#include <fmt/core.h>

#include "game/hub/texts.h"
#include "record/avatar_frame.h"

namespace game {

NamePools ReadNamePools(const Texts& texts) {
    NamePools pools;
    for (int name = 1; name <= texts.TextStringParentCount("CPU"); ++name) {
        for (std::size_t pool = 0; pool < pools.size(); ++pool) {
            pools[pool].push_back(
                texts.Text("CPU", fmt::format("Name_{}", name), fmt::format("CPU_{}_", pool + 1)));
        }
    }
    return pools;
}

std::string DrawFrameId(engine::Random& random, int level, bool anyTier) {
    // Range leaves out its upper bound, hence 0 to 2 here, and the + 1 wherever the last number
    // may be drawn too.
    if (random.Range(0, 3) == 0) return fmt::format("S{}", random.Range(1, record::kSpecialFrames + 1));
    // Level 25 gives tier 3, unless kFrameTiers caps it lower.
    const int tier =
        anyTier ? random.Range(1, record::kFrameTiers + 1) : std::min(level / 10 + 1, record::kFrameTiers);
    return fmt::format("{}_{}", tier, random.Range(1, record::kFrameColors + 1));
}

}  // namespace game
