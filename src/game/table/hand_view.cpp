/*
 * Shows the player's hand and keeps its selection. The raised state of the cards is itself the
 * selection, with no separate list, so each change to it ends in Shade, which greys the cards to
 * match.
 */
#include "game/table/hand_view.h"

#include <algorithm>

#include "engine/clips/animation.h"

namespace game {

// The list is the seat's own, so sorting it here reorders the seat's cards too.
HandView::HandView(Seat& seat, engine::Object& notice)
    : cards_(seat.cards), row_(seat.holder), notice_(notice.Require<engine::Animation>("noCards_")) {}

void HandView::SortPlayerCards() {
    std::ranges::sort(cards_, {}, [](const auto& card) { return card->Code(); });
    for (std::size_t slot = 0; slot < cards_.size(); ++slot) {
        cards_[slot]->GlideTo(row_, CentredSlot(slot, cards_.size()));
        // Each card but the last is partly covered by its neighbour and answers only on its
        // visible strip.
        cards_[slot]->SetReach(slot + 1 < cards_.size() ? Cards::Reach::Strip : Cards::Reach::Whole);
    }
}

rules::Hand HandView::Selection() const {
    rules::Hand selection;
    for (const auto& card : cards_) {
        if (card->IsRaised()) selection.push_back(card->Code());
    }
    return selection;
}

void HandView::Select(rules::CardSpan cards) {
    for (const auto& card : cards_) card->SetRaised(rules::Contains(cards, card->Code()));
    Shade();
}

void HandView::Toggle(Cards& card) {
    card.SetRaised(!card.IsRaised());
    Shade();
}

void HandView::Rearm() {
    for (const auto& card : cards_) card->canEnter = true;
}

void HandView::SetNoHand(bool noHand) {
    // A repeated call must not start the notice's clip again.
    if (noHand == isNoHand_) return;
    isNoHand_ = noHand;
    notice_.Play(noHand ? "NoHand_In" : "NoHand_Out");
    // Lowers every card, and must follow the change of the flag, which Shade reads.
    Select({});
}

void HandView::Shade() {
    // With nothing raised in a playable hand no card is grey; once one is raised, the others are.
    const bool dimmed = isNoHand_ || !Selection().empty();
    for (const auto& card : cards_) card->SetGrey(dimmed && !card->IsRaised());
}

}  // namespace game
