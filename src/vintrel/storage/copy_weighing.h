#pragma once

#include <cstdint>
#include <optional>

namespace vintrel {

/// What tells two copies of one account's record apart in age.
struct CopyMeasure {
    /// Games played; none for a record that holds no game.
    std::optional<int> played;
    /// Saves counted; none for a record from before the count, or whose count is damaged.
    std::optional<std::int64_t> saves;
};

enum class NewerCopy { Neither, Device, Server };

/// The one rule by which every start, and every load of the account, tells the newer copy.
NewerCopy WhichCopyIsNewer(const CopyMeasure& server, const CopyMeasure& device);

}  // namespace vintrel
