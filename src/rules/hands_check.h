#pragma once

#include <optional>

#include "rules/card_code.h"
#include "rules/hand_code.h"

namespace rules {

/// The play that the cards make on `table`, or none when they may not be played there.
/// The order of the cards never decides whether they may.
std::optional<HandCode> HandsCheck(CardSpan selection, HandCode table);

/// Whether the cards are one of each of the thirteen values.
bool HasDragon(CardSpan cards);

/// A play's cards as they are laid on the table: in hand order, but a full house with its pair first.
/// `cards` are in hand order.
Hand LayoutOrder(CardSpan cards, HandKind kind);

}  // namespace rules
