/*
 * Keeps a round of the rules and the card objects of four seats in step. A move is put to the
 * round first, and only if it is accepted do cards, counts, markers and voices change. `Clear`
 * empties everything, the seats are then dealt their objects, and `Begin` starts the round with
 * the same hands. `ShowWinner` and `Close` come after a win, since both read the round's result.
 */
#include "game/table/card_table.h"

#include <algorithm>

#include "game/hub/game_manager.h"
#include "rules/hands_check.h"

namespace game {
namespace {

using rules::HandOrder;

// The cards go into the plate's own "Holder" unless another place is named, as it is for South.
Seat BindSeat(engine::Object& root, const std::string& name, const char* holder = nullptr) {
    engine::Object& plate = root.Require(name + "/Seat");
    return {.plate = SeatPlate(plate),
            .area = TableArea(root.Require("Centre/" + name)),
            .holder = holder ? root.Require(holder) : plate.Require("Holder"),
            .audioPlayer = plate.Require<engine::AudioSource>(),
            .cards = {}};
}

/// Removes the objects of these cards from a hand, and returns them in the cards' order.
CardList Take(CardList& hand, rules::CardSpan cards) {
    CardList taken;
    for (const rules::CardCode code : cards) {
        // The search goes by code, so each card asked for must be in the hand, whether it shows
        // its face or its back. Erasing at `end()` would be undefined.
        const auto found = std::ranges::find(hand, code, [](const auto& card) { return card->Code(); });
        assert(found != hand.end());
        taken.push_back(*found);
        hand.erase(found);
    }
    return taken;
}

}  // namespace

// The seats must be listed in the order of `HandOrder`, because `SeatAt` uses its value as the
// index.
CardTable::CardTable(GameManager& hub, engine::Object& root)
    : hub_(hub),
      random_(hub.GetEngine()),
      seats_{BindSeat(root, "East"), BindSeat(root, "West"), BindSeat(root, "North"),
             BindSeat(root, "South", "Bottom/Hand")},
      dragonArea_(root.Require("Centre/Dragon")) {
    for (Seat& seat : seats_) hub.sounds.AddEffectSource(seat.audioPlayer);
}

void CardTable::Clear() {
    round_ = {};
    ResetAreas();
    for (Seat& seat : seats_) {
        ReturnCards(seat.cards);
        seat.plate.HideMarkers();
        seat.plate.ShowCount(0);
    }
}

void CardTable::Begin(const Hands& hands) {
    round_ = rules::Round(hands);
}

bool CardTable::Play(rules::CardSpan cards) {
    // The seat and the free lead are read before the move, which passes the turn on and puts the
    // new play on the table.
    const HandOrder order = round_.SeatToMove();
    const bool freeLead = round_.Table() == rules::kFreeLead;
    // The span may be the round's own hand, which the play changes.
    rules::Hand played(cards);
    if (!round_.Play(played)) return false;

    // A free lead starts on an empty felt; otherwise the earlier plays stay and are shown as
    // beaten.
    if (freeLead) ResetAreas();
    std::ranges::sort(played);
    ShowPlay(order, rules::LayoutOrder(played, round_.Table().kind));
    if (hub_.IsChinese()) Say(order, PlayCall(VoiceOf(order), round_.Table(), random_));
    return true;
}

void CardTable::ShowPlay(HandOrder order, rules::CardSpan cards) {
    Seat& seat = SeatAt(order);
    seat.area.Reset();
    // Comes before the new cards are placed, so that only the earlier plays are marked.
    for (Seat& other : seats_) other.area.ShowBeaten();

    TableArea& area = round_.Table().kind == rules::HandKind::Dragon ? dragonArea_ : seat.area;
    // `Take` moves the objects out of the hand, so the count below is of what is left: 5 cards
    // played from 13 show 8.
    area.CardPlacement(Take(seat.cards, cards));
    area.EffectAnimation(round_.Table());

    seat.plate.ShowCount(seat.cards.size());
    seat.plate.LastOneCheck(seat.cards.size());
    for (Seat& each : seats_) each.plate.ShowUpper(&each == &seat);
}

bool CardTable::PassCheck() {
    // Read first, as an accepted pass hands the turn on.
    const HandOrder order = round_.SeatToMove();
    if (!round_.Pass()) return false;

    CallPass(order);
    SeatAt(order).area.Reset();
    SeatAt(order).area.Play("Pass");
    return true;
}

void CardTable::CallPass(HandOrder order) {
    if (hub_.IsChinese()) Say(order, PassCall(VoiceOf(order), random_));
}

VoicePack CardTable::VoiceOf(HandOrder order) {
    // South is the player and speaks with the voice set in the hub; the others use the voice of
    // their seat.
    return PackOf(order, order == HandOrder::South ? hub_.PlayerVoice() : SeatAt(order).voiceIndex);
}

void CardTable::Say(HandOrder order, const std::string& call) {
    if (!call.empty()) SeatAt(order).audioPlayer.PlayOneShot(call);
}

void CardTable::ShowArrow(HandOrder order) {
    for (const HandOrder each : rules::kSeats) SeatAt(each).plate.ShowArrow(each == order);
}

void CardTable::ResetAreas() {
    for (Seat& seat : seats_) seat.area.Reset();
    dragonArea_.Reset();
}

bool CardTable::IsAnimating() const {
    return std::ranges::any_of(seats_, [](const Seat& seat) { return seat.area.IsAnimating(); });
}

void CardTable::ShowWinner() {
    for (Seat& seat : seats_) seat.plate.HideMarkers();
    // The result is read without a test, so the round must have been won by now. The same holds
    // for `Close`.
    const HandOrder winner = round_.Result()->winner;
    SeatAt(winner).area.Play(winner == HandOrder::South ? "Effect_YouClear" : "Effect_CPU_Win");
}

void CardTable::Close() {
    ResetAreas();
    Seat& south = SeatAt(HandOrder::South);
    for (const auto& card : south.cards) card->SetReach(Cards::Reach::None);
    if (round_.Result()->winner != HandOrder::South) return;

    south.area.Play("Effect_YouWin");
    Say(HandOrder::South, WinCall(VoiceOf(HandOrder::South)));
}

}  // namespace game
