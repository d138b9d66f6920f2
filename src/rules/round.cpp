/*
 * Carries a round from the deal to its result. Play and Pass check a move against the hands and
 * the table before they change anything, then hand the turn on; once a play has emptied a hand and
 * filled in the result, both refuse.
 */
#include "rules/round.h"

#include <algorithm>

#include "rules/hands_check.h"
#include "rules/indexed_hand.h"

namespace rules {
namespace {

Turn OpeningTurn(const PerSeat<Hand>& hands) {
    Turn turn;
    // If no hand holds the lowest card, the seat stays Null and the round is not in progress.
    for (HandOrder seat : kSeats) {
        if (Contains(hands[seat], kLowestCard)) turn.handOrder = seat;
    }
    // The table reads this as "the person may not pass".
    if (turn.handOrder == HandOrder::South) turn.currentUpperHandOrder = HandOrder::South;
    return turn;
}

RoundResult ResultCheck(const PerSeat<Hand>& hands, HandOrder winner, HandKind finalPlay) {
    RoundResult result{
        .winner = winner, .winnerMultiplier = WinnerCheck(hands[winner], finalPlay), .hands = hands};
    for (HandOrder loser : OtherSeats(winner)) {
        result.loserMultipliers[loser] = LoserCheck(IndexedHand(hands[loser]));
    }
    return result;
}

}  // namespace

Round::Round(const PerSeat<Hand>& dealt) : Round(dealt, OpeningTurn(dealt)) {}

Round::Round(const PerSeat<Hand>& hands, Turn turn) : hands_(hands), turn_(turn) {
    for (HandOrder seat : kComputerSeats) hands_[seat] = SortedByValue(hands_[seat]);
    std::ranges::sort(hands_[HandOrder::South]);
}

bool Round::Play(CardSpan cards) {
    if (!InProgress()) return false;
    const HandOrder seat = SeatToMove();
    Hand rest = hands_[seat];
    for (CardCode card : cards) rest.remove(card);
    // The sizes add up only if as many cards left the copy as were named, so a card not held is
    // refused.
    if (rest.size() + cards.size() != hands_[seat].size()) return false;

    const std::optional<HandCode> play = HandsCheck(cards, Table());
    if (!play) return false;

    // Must run before the hand is replaced: the result copies hands_, and WinnerCheck is given the
    // hand with the final play still in it.
    if (rest.empty()) result_ = ResultCheck(hands_, seat, play->kind);
    hands_[seat] = rest;
    turn_.Play(*play);
    return true;
}

bool Round::Pass() {
    if (!CanPass()) return false;
    turn_.Pass();
    return true;
}

}  // namespace rules
