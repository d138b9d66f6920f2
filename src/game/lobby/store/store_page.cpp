/*
 * Holds what the store's pages share: the list of cards and the two checks of the diamond balance,
 * one before the question and one after the Yes. A balance equal to the price passes both.
 */
#include "game/lobby/store/store_page.h"

#include "game/hub/game_manager.h"
#include "game/hub/wallet.h"

namespace game {

StorePage::StorePage(GameManager& hub, engine::Object& root, ScrollOptions options)
    : hub_(hub), root_(root), list_(root.Require("List/Anchor"), std::move(options)) {}

void StorePage::AskToSpend(Message question) const {
    // The question's rewards hold the price here, so callers must fill them in.
    if (SpendableDiamonds(hub_) < question.rewards) return SayTooFew();
    question.buttons = {BTN_TEXT_NO, BTN_TEXT_YES};
    hub_.messages.Open(std::move(question));
}

bool StorePage::Affords(int diamonds) const {
    const bool affords = SpendableDiamonds(hub_) >= diamonds;
    if (!affords) SayTooFew();
    return affords;
}

void StorePage::SayTooFew() const {
    hub_.messages.Open({.text = hub_.texts.Message("TEXT_ERROR_DIAMOND"),
                        .buttons = {BTN_TEXT_NO, BTN_TEXT_YES},
                        .kind = kTooFewDiamonds});
}

}  // namespace game
