#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace record {

inline constexpr int kSpecialFrames = 10;
inline constexpr int kFrameTiers = 10;
inline constexpr int kFrameColors = 5;

/// One frame that can be worn around the player's picture.
struct AvatarFrame {
    /// "S1" to "S10" for the special frames, tier "_" colour ("1_1" to "10_5") for the others.
    std::string id;
    bool unlocked = false;
    /// The experience level from which it may be bought.
    int level = 0;
    /// In diamonds.
    double price = 0;

    bool operator==(const AvatarFrame&) const = default;
};

using FrameTable = std::array<AvatarFrame, kSpecialFrames + kFrameTiers * kFrameColors>;

/// Every frame, locked: the special ones, then each tier in its colours.
FrameTable MakeFrameTable();

/// What a frame id stands for.
struct FrameLook {
    /// "Frame_0", "Frame_<tier>" or "SpecialFrame_<n>".
    std::string image;
    /// 1 to 5, or 0 for a frame that is drawn untinted and without a back.
    int color = 0;
};

/// The look of a frame of the table or of the default frame "". Any other id has none.
std::optional<FrameLook> FindFrameLook(std::string_view id);

}  // namespace record
