#pragma once

#include <string>
#include <string_view>

#include "rules/card_code.h"

// In scripts and tests, cards are written as a rank (3456789TJQKA2) and a suit from a, the lowest, to d.

namespace rules {

/// Reads cards such as "3a Td 2b", keeping their order.
Hand Cards(std::string_view text);
std::string Text(CardSpan cards);

}  // namespace rules
