#pragma once

#include <cstdint>

#include "rules/card_code.h"

namespace rules {

/// The kind of a play, or the state of a table on which none stands.
enum class HandKind : std::uint8_t {
    Opening = 0,  ///< Nothing has been played in this round.
    Single = 1,
    Pair = 2,
    Toak = 3,  ///< Three of a kind.
    Straight = 4,
    FullHouse = 5,
    Foak = 6,  ///< Four of a kind with one other card.
    StraightFlush = 7,
    Dragon = 13,     ///< All thirteen values.
    FreeLead = 100,  ///< Everybody passed, so any play may follow.
};

/// A play, reduced to what ranks it, or the state of the table.
struct HandCode {
    HandKind kind = HandKind::Opening;
    std::uint8_t value = 0;  ///< Of the equal cards; the lowest value of a run.
    std::uint8_t suit = 0;   ///< Of the card that ranks the play.
    std::uint8_t key = 0;    ///< Runs only: the value of the card that ranks it.

    friend constexpr bool operator==(const HandCode&, const HandCode&) = default;
};

inline constexpr HandCode kOpening{HandKind::Opening};
inline constexpr HandCode kFreeLead{HandKind::FreeLead};

/// Whether the seat to move has nothing to beat, and so may not pass.
constexpr bool IsLead(HandCode table) {
    return table.kind == HandKind::Opening || table.kind == HandKind::FreeLead;
}

/// Whether a play of this kind beats every lower kind.
constexpr bool IsBomb(HandKind kind) {
    return kind == HandKind::Foak || kind == HandKind::StraightFlush || kind == HandKind::Dragon;
}

/// The card that decides between two singles, two pairs or two runs.
constexpr CardCode RankingCard(HandCode play) {
    return {play.key != 0 ? play.key : play.value, play.suit};
}

}  // namespace rules
