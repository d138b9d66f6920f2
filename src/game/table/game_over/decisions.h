#pragma once

#include <optional>
#include <string_view>

#include "game/hub/messages.h"

// Which question follows a game, and which follows each No.
namespace game {

/// A box of the game-over screen. One text can stand in several, which differ in where No leads.
struct Decision {
    std::string_view textKey;
    BoxKind kind;
    /// It has No and Yes; otherwise its one button counts as No.
    bool isQuestion = true;

    bool operator==(const Decision&) const = default;
};

namespace decisions {

inline constexpr Decision kMoveUpFromBrokenTable{"TEXT_GAMEPLAY_TOOMUCH", BoxKind{1}};
inline constexpr Decision kYouBrokeAnOpponent{"TEXT_GAMEPLAY_CPUBANKCRUPT", BoxKind{2}, false};
inline constexpr Decision kOpponentIsBroke{"TEXT_GAMEPLAY_CPUBANKCRUPTS", BoxKind{2}, false};
inline constexpr Decision kRaise{"TEXT_GAMEPLAY_ADD", BoxKind{3}};
inline constexpr Decision kBroke{"TEXT_GAMEPLAY_NOTENOUGHMONEY", BoxKind{4}, false};
inline constexpr Decision kRaiseAfterLoss{"TEXT_GAMEPLAY_AGAINADD", BoxKind{6}};
inline constexpr Decision kAgainAfterLoss{"TEXT_GAMEPLAY_AGAIN", BoxKind{7}};
inline constexpr Decision kAgain{"TEXT_GAMEPLAY_AGAINNOW", BoxKind{7}};
inline constexpr Decision kNewOpponents{"TEXT_GAMEPLAY_AGAINBANKCRUPT", BoxKind{8}};
inline constexpr Decision kMoveUp{"TEXT_GAMEPLAY_TOOMUCH", BoxKind{10}};
inline constexpr Decision kStayedAtBrokenTable{"TEXT_GAMEPLAY_CPUBANKCRUPT", BoxKind{15}, false};

// Kinds that the table's own questions do not use; a game module may open them with its own texts.
inline constexpr BoxKind kPromoted{0};
inline constexpr BoxKind kRaiseOrLeave{5};
inline constexpr BoxKind kMoveUpOrLeave{9};
inline constexpr BoxKind kToOfferWall{11};
inline constexpr BoxKind kToCoinPage{12};

}  // namespace decisions

/// How things stand after a game.
struct TableStanding {
    bool won = false;
    int room = 1;
    double coins = 0;
    /// The balance of the poorest computer seat.
    double poorestOpponent = 0;
    /// The player owns the item that allows a raise after a loss.
    bool mayRaiseAfterLoss = false;
};

Decision FirstDecision(const TableStanding& standing);

/// None when that No leaves the table.
std::optional<Decision> AfterNo(BoxKind kind, const TableStanding& standing);

}  // namespace game
