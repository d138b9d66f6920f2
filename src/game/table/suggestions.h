#pragma once

#include <optional>
#include <vector>

#include "rules/card_code.h"
#include "rules/hand_code.h"

namespace game {

/// Steps through the groups of cards that a combination button or the hint button offers. A button's
/// groups are gathered at its first press, and kept until another is pressed or the cycle is ended.
class Suggestions {
public:
    /// The next group of that kind, or of any kind for a hint; empty when there is none.
    rules::Hand Next(std::optional<rules::HandKind> kind, rules::CardSpan hand, rules::HandCode table);
    void End() { groups_.clear(); }

private:
    std::optional<rules::HandKind> kind_;
    std::vector<rules::Hand> groups_;
    std::size_t shown_ = 0;
};

}  // namespace game
