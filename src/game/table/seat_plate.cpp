/*
 * Finds the parts of a seat's plate once, by their paths under the root, and afterwards writes
 * texts and switches markers on them. ShowUpper reads whether the one-card marker is active, so
 * LastOneCheck has to come before it when the count has changed.
 */
#include "game/table/seat_plate.h"

#include <utf8.h>

#include "game/hub/avatars.h"
#include "record/amount_text.h"

namespace game {

using engine::TextMesh;

SeatPlate::SeatPlate(engine::Object& root)
    : picture_(root.Require<engine::SpriteRenderer>("Avatar")),
      name_(root.Require<TextMesh>("Name")),
      level_(root.Require<TextMesh>("Badge/Level")),
      coins_(root.Require<TextMesh>("Coins")),
      count_(root.Require<TextMesh>("Pile/Count")),
      arrow_(root.Require("Arrow")),
      upper_(root.Require("Upper")),
      lastOne_(root.Require("LastOne")) {}

void SeatPlate::ShowPerson(const std::string& name, int level, std::string_view frame) {
    constexpr std::size_t kLongName = 13;
    name_.SetText(name);
    // Length is counted in UTF-16 units: 12 Chinese characters keep size 35 and 13 drop to 30.
    // Invalid bytes are replaced first, because utf8to16 throws on them.
    name_.SetFontSize(utf8::utf8to16(utf8::replace_invalid(name)).size() < kLongName ? 35 : 30);
    level_.SetText(std::to_string(level));
    ChangeAvatarFrame(picture_, frame);
}

void SeatPlate::ShowCoins(double coins) {
    coins_.SetText(record::CurrencyType(coins));
}

void SeatPlate::ShowCount(std::size_t cards) {
    count_.SetText(std::to_string(cards));
}

void SeatPlate::ShowArrow(bool shown) {
    arrow_.SetActive(shown);
}

void SeatPlate::ShowUpper(bool shown) {
    upper_.SetActive(shown && !lastOne_.ActiveSelf());
}

void SeatPlate::LastOneCheck(std::size_t cards) {
    lastOne_.SetActive(cards == 1);
}

void SeatPlate::HideMarkers() {
    for (engine::Object* marker : {&arrow_, &upper_, &lastOne_}) marker->SetActive(false);
}

}  // namespace game
