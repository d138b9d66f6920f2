#include "game/lobby/store/store_page.h"

#include "game/hub/game_manager.h"

namespace game {

StorePage::StorePage(GameManager& hub, engine::Object& root, ScrollOptions options)
    : hub_(hub), root_(root), list_(root.Require("List/Anchor"), std::move(options)) {}

void StorePage::AskToSpend(Message question) const {
    if (hub_.gameSave.Diamond < question.rewards)
        question = {.text = hub_.texts.Message("TEXT_ERROR_DIAMOND"), .kind = kTooFewDiamonds};
    question.buttons = {BTN_TEXT_NO, BTN_TEXT_YES};
    hub_.messages.Open(std::move(question));
}

}  // namespace game
