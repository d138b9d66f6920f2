/*
 * Runs South's turn, from bringing in the buttons to sending cards or a pass to the table. Begin
 * opens the turn, and a play or pass that the table accepts closes it through End, so a refused
 * one leaves the raised cards and the buttons as they were. Hint and Combination raise cards in
 * the hand view, and Play reads the selection back from there.
 */
#include "game/table/player_turn.h"

#include "rules/hands_check.h"
#include "rules/hints.h"

namespace game {

using rules::HandOrder;

const rules::Hand& PlayerTurn::Held() const {
    return table_.Round().Hands()[HandOrder::South];
}

bool PlayerTurn::IsTurn() const {
    return table_.Round().InProgress() && table_.Round().SeatToMove() == HandOrder::South;
}

void PlayerTurn::Begin() {
    suggestions_.End();
    // PlayCards ends the turn itself, so the buttons do not come in for a dragon that is accepted.
    if (rules::HasDragon(Held()) && PlayCards(Held())) return;

    const rules::HandCode standing = table_.Round().Table();
    if (standing == rules::kFreeLead) table_.ResetAreas();
    table_.SeatAt(HandOrder::South).area.Reset();

    NoHandCheck();
    buttons_.bar.ButtonCheck(rules::ButtonKinds(Held(), standing));
    buttons_.ShowMiddle(table_.Round().CanPass());
}

void PlayerTurn::NoHandCheck() {
    hand_.SetNoHand(rules::Hints(Held(), table_.Round().Table()).empty());
}

void PlayerTurn::End() {
    hand_.SetNoHand(false);
    Reset();
    buttons_.HideMiddle();
    buttons_.bar.ButtonReset();
}

void PlayerTurn::Clear() {
    End();
    buttons_.FinishClips();
}

bool PlayerTurn::CanPlayHands() const {
    return rules::HandsCheck(hand_.Selection(), table_.Round().Table()).has_value();
}

void PlayerTurn::Play() {
    PlayCards(hand_.Selection());
}

bool PlayerTurn::PlayCards(rules::CardSpan cards) {
    // The turn is tested first, so a press out of turn does not reach the table.
    if (!IsTurn() || !table_.Play(cards)) return false;
    hand_.SortPlayerCards();
    End();
    return true;
}

void PlayerTurn::Pass() {
    if (IsTurn() && table_.PassCheck()) End();
}

void PlayerTurn::Hint() {
    // The notice was set in NoHandCheck from an empty list of hints, so the press passes without
    // searching again.
    if (hand_.IsNoHand()) return Pass();
    const rules::Hand group = suggestions_.Next(std::nullopt, Held(), table_.Round().Table());
    if (group.empty()) table_.CallPass(HandOrder::South);
    hand_.Select(group);
}

void PlayerTurn::Combination(rules::HandKind kind) {
    hand_.Select(suggestions_.Next(kind, Held(), table_.Round().Table()));
}

void PlayerTurn::Reset() {
    hand_.Select({});
    suggestions_.End();
}

}  // namespace game
