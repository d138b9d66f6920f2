/*
 * Reads a test's table from text and gives GoogleTest the PrintTo overloads that it finds by
 * argument type for its failure messages.
 */
#include "card_support/card_text.h"

#include <ostream>

#include "rules/hands_check.h"

namespace rules {

HandCode TableOf(std::string_view text) {
    if (text == "opening") return kOpening;
    if (text == "lead") return kFreeLead;
    return HandsCheck(Cards(text), kFreeLead).value();
}

void PrintTo(CardCode card, std::ostream* out) {
    *out << Text({&card, 1});
}

// The unary plus promotes a field as narrow as a char to int, so that it prints as a number.
void PrintTo(HandCode code, std::ostream* out) {
    *out << '(' << static_cast<int>(code.kind) << ", " << +code.value << ", " << +code.suit << ", "
         << +code.key << ')';
}

}  // namespace rules
