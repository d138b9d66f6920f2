#pragma once

#include "card_support/card_text.h"
#include "rules/round.h"

namespace computer {

/// A round under way, with the hands in the order of play. What lies on the table is South's.
struct EastToMove {
    const char* table;
    const char* east;
    const char* north;
    const char* west;
    const char* south;

    rules::Round Round() const {
        using rules::Cards;
        using enum rules::HandOrder;
        const rules::HandCode code = rules::TableOf(table);
        return {{{Cards(east), Cards(west), Cards(north), Cards(south)}},
                {East, rules::IsLead(code) ? East : South, code}};
    }
};

}  // namespace computer
