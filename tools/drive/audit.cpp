#include "drive/audit.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "drive/player.h"
#include "drive/table_steps.h"
#include "engine/scene/pool.h"
#include "game/hub/wallet.h"
#include "game/table/game_over/settlement.h"
#include "record/amount_text.h"
#include "record/rooms.h"

namespace drive {
namespace {

using rules::HandOrder;

void Require(bool holds, const char* what) {
    if (!holds) throw Failure(std::string("expected ") + what);
}

/// Within the roundings to whole coins, and those of the balance that the amount was added to.
bool AboutEqual(double a, double b, double balance) {
    return std::abs(a - b) <= 1 + 1e-7 * std::abs(b) + 1e-15 * balance;
}

}  // namespace

Audit::Audit(const Player& player)
    : player_(player),
      price_(std::ldexp(record::Room(player.Hub().currentLevel).price, Table(player).currentBetCounts)) {
    std::set<std::pair<int, int>> deck;
    for (const HandOrder seat : rules::kSeats) {
        before_[seat] = game::CoinsOf(player.Hub(), seat);
        for (const rules::CardCode card : Table(player).CurrentRound().Hands()[seat])
            deck.emplace(card.value, card.suit);
    }
    Require(std::ssize(deck) == rules::kDeckSize, "a whole deck to be dealt");
    CheckCards(0);
}

void Audit::Close() const {
    std::size_t left = 0;
    for (const rules::Hand& hand : Table(player_).CurrentRound().Hands()) left += hand.size();
    CheckCards(left);
    CheckPayments();
}

void Audit::CheckCards(std::size_t onTheSheet) const {
    std::size_t objects = onTheSheet;
    for (const HandOrder seat : rules::kSeats) {
        const game::CardList& shown = Table(player_).SeatAt(seat).cards;
        const auto code = [](const auto& card) { return card->Code(); };
        Require(std::ranges::is_permutation(shown, Table(player_).CurrentRound().Hands()[seat], {}, code),
                "every seat to show the cards that it holds");
        objects += shown.size();
    }
    const int inUse = player_.Engine().GetPool(game::kCardPool).SpawnedCount(game::kCardPrefab);
    Require(std::cmp_equal(inUse, objects), "every other card object to be back in the pool");
}

void Audit::CheckPayments() const {
    game::GameManager& hub = player_.Hub();
    const rules::RoundResult& result = Table(player_).CurrentRound().Result().value();
    const auto change = [&](HandOrder seat) { return game::CoinsOf(hub, seat) - before_[seat]; };

    double collected = 0;
    for (const HandOrder loser : rules::OtherSeats(result.winner)) {
        const double due = std::min(rules::Owed(result, loser, price_), before_[loser]);
        Require(AboutEqual(-change(loser), due, before_[loser]),
                "each loser to pay what it owes, or all that it has");
        Require(player_.Shows(record::CurrencyType(due)), "each payment to be on the sheet");
        collected += due;
    }

    const bool won = result.winner == HandOrder::South;
    const double commission = won && hub.gameSave.removeCommision != 0 ? 0 : 0.1;
    const double share = 1 - commission + (won ? game::GetCurrentTitleBonus(hub) : 0);
    Require(AboutEqual(change(result.winner), collected * share, before_[result.winner]),
            "the winner to receive the payments less the commission");
    Require(
        hub.historyData.front().DidWin == won &&
            AboutEqual(change(HandOrder::South), hub.historyData.front().Result, before_[HandOrder::South]),
        "the history to hold the player's result");
}

}  // namespace drive
