#pragma once

#include <iosfwd>
#include <string_view>

#include "rules/card_text.h"
#include "rules/hand_code.h"

namespace rules {

/// The table after the cards were led; "opening" and "lead" name the tables that hold no play.
HandCode TableOf(std::string_view text);

void PrintTo(CardCode card, std::ostream* out);
void PrintTo(HandCode code, std::ostream* out);

}  // namespace rules
