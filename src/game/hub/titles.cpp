/*
 * Turns a title's number into a key, 3 into "Title_3", and reads its price, name and bonus from
 * the texts, where a missing entry is logged and reads as 0 or as the key.
 */
#include "game/hub/titles.h"

#include "game/hub/texts.h"

namespace game {
namespace {

constexpr const char* kTitleSection = "Title";

std::string TitleKey(int title) {
    return "Title_" + std::to_string(title);
}

}  // namespace

TitlePrice PriceOfTitle(const Texts& texts, int title) {
    return {static_cast<double>(texts.Integer(kTitleSection, TitleKey(title), "Coin")),
            static_cast<int>(texts.Integer(kTitleSection, TitleKey(title), "Diamond"))};
}

std::string NameOfTitle(const Texts& texts, int title) {
    return texts.Name(kTitleSection, TitleKey(title));
}

float BonusOfTitle(const Texts& texts, int title) {
    return texts.Decimal(kTitleSection, TitleKey(title), "Effect");
}

}  // namespace game
