#pragma once

#include <vector>

#include "rules/card_code.h"
#include "rules/hand_code.h"

// What the person's hand can do on a table. `hand` is always sorted by value, then suit, and every
// group holds its cards in hand order.

namespace rules {

/// The groups that the combination button of `kind` cycles through. Pairs and triples are made of
/// neighbours only, and a straight may be of one suit. Bombs are listed on every table but one of
/// their own kind without a test, so here alone a group may be unplayable.
std::vector<Hand> SmartGroups(CardSpan hand, HandKind kind, HandCode table);

/// The groups that the hint button cycles through. None means that the person can only pass.
std::vector<Hand> Hints(CardSpan hand, HandCode table);

/// The kinds whose combination buttons are shown, from left to right.
std::vector<HandKind> ButtonKinds(CardSpan hand, HandCode table);

}  // namespace rules
