#pragma once

#include <string>

// The ladder of titles, as the text section "Title" describes it. Titles count from 1.
namespace game {

class Texts;

/// A title costs coins or diamonds, never both; the first is free.
struct TitlePrice {
    double coins = 0;
    int diamonds = 0;
};

TitlePrice PriceOfTitle(const Texts& texts, int title);

std::string NameOfTitle(const Texts& texts, int title);

/// The share that it adds to a win.
float BonusOfTitle(const Texts& texts, int title);

}  // namespace game
