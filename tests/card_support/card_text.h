#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include "rules/card_code.h"
#include "rules/hand_code.h"

// Cards in tests are written as a rank (3456789TJQKA2) and a suit from a, the lowest, to d.

namespace rules {

/// Reads cards such as "3a Td 2b", keeping their order.
Hand Cards(std::string_view text);
std::string Text(CardSpan cards);

/// The table after the cards were led; "opening" and "lead" name the tables that hold no play.
HandCode TableOf(std::string_view text);

void PrintTo(CardCode card, std::ostream* out);
void PrintTo(HandCode code, std::ostream* out);

}  // namespace rules
