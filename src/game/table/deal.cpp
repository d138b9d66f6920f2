/*
 * Deals the hands round the table, one card a frame, with the player's cards face up and the
 * others stowed out of sight.
 */
#include "game/table/deal.h"

#include "game/hub/game_manager.h"

namespace game {
namespace {

void DealCard(GameManager& hub, rules::HandOrder order, Seat& seat, Cards& card, rules::CardCode code) {
    if (order == rules::HandOrder::South) {
        card.ShowFace(code);
        // The hand's size before the card joins it is the card's slot, so this must precede
        // emplace_back. Centring on a full hand keeps earlier cards in place.
        card.GlideTo(seat.holder, CentredSlot(seat.cards.size(), rules::kHandSize));
        hub.sounds.Play(Effect::Card);
    } else {
        card.ShowBack(code);
        card.StowIn(seat.holder);
    }
    seat.cards.emplace_back(card);
    seat.plate.ShowCount(seat.cards.size());
}

}  // namespace

// The hands are taken by value so that they survive the suspensions; the objects passed by
// reference must outlive the routine.
engine::Routine Deal(GameManager& hub, CardTable& table, engine::Object& deck, Hands hands) {
    deck.SetActive(true);
    for (std::size_t index = 0; index < rules::kHandSize; ++index) {
        for (const rules::HandOrder order : rules::kSeats) {
            // A shorter hand is passed over without costing a frame.
            if (index >= hands[order].size()) continue;
            DealCard(hub, order, table.SeatAt(order), SpawnCard(deck), hands[order][index]);
            co_await engine::NextFrame();
        }
    }
    deck.SetActive(false);
}

}  // namespace game
