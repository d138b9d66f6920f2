/*
 * Keeps one list of groups and steps through it, wrapping at the end: three groups show as 0, 1,
 * 2, 0. The hand and the table are read only when the list is gathered, so End must follow a
 * change in either.
 */
#include "game/table/suggestions.h"

#include "rules/hints.h"

namespace game {

rules::Hand Suggestions::Next(std::optional<rules::HandKind> kind, rules::CardSpan hand,
                              rules::HandCode table) {
    if (groups_.empty() || kind != kind_) {
        kind_ = kind;
        groups_ = kind ? rules::SmartGroups(hand, *kind, table) : rules::Hints(hand, table);
        shown_ = 0;
    } else {
        shown_ = (shown_ + 1) % groups_.size();
    }
    return groups_.empty() ? rules::Hand() : groups_[shown_];
}

}  // namespace game
