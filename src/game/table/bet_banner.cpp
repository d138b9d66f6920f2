/*
 * Shows the number of raises as a row of digit sprites, with one child of the root for each
 * language. The digits are set before the banner becomes visible.
 */
#include "game/table/bet_banner.h"

#include <string>

#include "engine/graphics/sprite_renderer.h"
#include "game/hub/texts.h"

namespace game {

void BetBanner::Show(int raises) {
    BetNumberCheck(raises);
    root_.SetActive(true);
}

void BetBanner::LanguageSetting(std::string_view language) {
    for (const char* code : {kEnglish, kChinese}) root_.Require(code).SetActive(language == code);
}

void BetBanner::BetNumberCheck(int raises) {
    root_.Require("EN_US/Time/s").SetActive(raises > 1);

    // The first child is the units digit, and each further one lies to its left.
    engine::Object& numbers = root_.Require("Numbers");
    const std::string digits = std::to_string(raises);
    // A number with more digits than there are places leaves the row as it was.
    if (digits.size() > numbers.Children().size()) return;
    // Each digit moves the row by 0.25: one digit puts it at 2.25, two at 2.5.
    numbers.SetLocalPosition({2 + 0.25F * static_cast<float>(digits.size()), 0, 0});
    auto digit = digits.rbegin();
    for (engine::Object* place : numbers.Children()) {
        // Digits are taken from the end and spare places are blanked: 12 on three places gives
        // "2", "1" and an empty sprite.
        place->Require<engine::SpriteRenderer>().SetSprite(digit == digits.rend() ? ""
                                                                                  : std::string(1, *digit++));
    }
}

}  // namespace game
