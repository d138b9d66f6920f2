#pragma once

#include <array>

#include "game/table/seat.h"
#include "game/table/table_random.h"
#include "game/table/voices.h"
#include "rules/round.h"

namespace game {

class GameManager;

using Hands = rules::PerSeat<rules::Hand>;

/// A round and the seats that show it. Every move, whoever makes it, goes through here, so the card
/// objects never disagree with the rules.
class CardTable {
public:
    CardTable(GameManager& hub, engine::Object& root);

    const rules::Round& Round() const { return round_; }
    Seat& SeatAt(rules::HandOrder order) { return seats_.at(static_cast<std::size_t>(order)); }

    /// Takes every card and marker away; no round is under way afterwards.
    void Clear();
    /// Starts a round with the hands whose objects the seats have been dealt.
    void Begin(const Hands& hands);

    /// Each moves for the seat whose turn it is. False, with nothing changed, when the rules refuse.
    bool Play(rules::CardSpan cards);
    bool PassCheck();
    /// The seat says "pass", in the language that has voices.
    void CallPass(rules::HandOrder order);

    void ShowArrow(rules::HandOrder order);
    void ResetAreas();
    bool IsAnimating() const;

    /// Marks the seat that has gone out.
    void ShowWinner();
    /// Empties the felt, and cheers if the player has won. The hands stay, but take no more taps.
    void Close();

private:
    void ShowPlay(rules::HandOrder order, rules::CardSpan cards);
    VoicePack VoiceOf(rules::HandOrder order);
    void Say(rules::HandOrder order, const std::string& call);

    GameManager& hub_;
    TableRandom random_;
    /// By `HandOrder`.
    std::array<Seat, rules::kSeatCount> seats_;
    /// Shared by all seats, for a play of thirteen cards.
    TableArea dragonArea_;
    rules::Round round_;
};

}  // namespace game
