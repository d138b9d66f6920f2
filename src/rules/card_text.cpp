/*
 * Converts between written cards and card codes: a letter's index in its constant string, plus
 * one, is the value or suit, so "3" gives 1 and "2" gives 13.
 */
#include "rules/card_text.h"

#include <stdexcept>

namespace rules {
namespace {

constexpr std::string_view kRanks = "3456789TJQKA2";
constexpr std::string_view kSuits = "abcd";

int NumberOf(char letter, std::string_view letters) {
    const std::size_t index = letters.find(letter);
    if (index == std::string_view::npos) throw std::invalid_argument(std::string("not a card: ") + letter);
    return static_cast<int>(index) + 1;
}

}  // namespace

Hand Cards(std::string_view text) {
    Hand cards;
    // Each step covers a rank, a suit and a separator that is skipped unread; a rank with no suit
    // after it makes `at` throw.
    for (std::size_t at = 0; at < text.size(); at += 3) {
        cards.push_back({NumberOf(text[at], kRanks), NumberOf(text.at(at + 1), kSuits)});
    }
    return cards;
}

std::string Text(CardSpan cards) {
    std::string text;
    for (CardCode card : cards) {
        if (!text.empty()) text += ' ';
        text += {kRanks.at(card.value - 1), kSuits.at(card.suit - 1)};
    }
    return text;
}

}  // namespace rules
