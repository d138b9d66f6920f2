/*
 * Builds the table of frames and translates a frame's id into its look. Position in the table
 * carries the meaning: tier and colour are computed from the index both when ids are made and when
 * they are looked up, so the order of the table must not change.
 */
#include "record/avatar_frame.h"

#include <algorithm>

#include <fmt/core.h>

namespace record {
namespace {

constexpr int kLevelsPerTier = 10;
constexpr int kSpecialPrice = 2000;
constexpr int kPricePerTier = 100;

// Index 10 is tier 1, colour 1; index 59 is tier 10, colour 5.
int TierAt(int index) {
    return (index - kSpecialFrames) / kFrameColors + 1;
}

int ColorAt(int index) {
    return (index - kSpecialFrames) % kFrameColors + 1;
}

}  // namespace

FrameTable MakeFrameTable() {
    FrameTable frames;
    for (int i = 0; i < std::ssize(frames); ++i) {
        if (i < kSpecialFrames) {
            frames[i].id = fmt::format("S{}", i + 1);
            frames[i].price = kSpecialPrice;
        } else {
            frames[i].id = fmt::format("{}_{}", TierAt(i), ColorAt(i));
            // Tier 1 is open from level 0 for 100, tier 10 from level 90 for 1000.
            frames[i].level = kLevelsPerTier * (TierAt(i) - 1);
            frames[i].price = kPricePerTier * TierAt(i);
        }
    }
    return frames;
}

std::optional<FrameLook> FindFrameLook(std::string_view id) {
    // The table holds no empty id, so the default frame is answered before the search.
    if (id.empty()) return FrameLook{"Frame_0"};

    static const FrameTable kFrames = MakeFrameTable();
    const auto found = std::ranges::find(kFrames, id, &AvatarFrame::id);
    if (found == kFrames.end()) return std::nullopt;

    const int index = static_cast<int>(found - kFrames.begin());
    if (index < kSpecialFrames) return FrameLook{fmt::format("SpecialFrame_{}", index + 1)};
    // "3_2" stands at index 21, which gives "Frame_3" and colour 2.
    return FrameLook{fmt::format("Frame_{}", TierAt(index)), ColorAt(index)};
}

}  // namespace record
