/*
 * Chooses the question that follows a game, and the one that follows a No, purely from the
 * standing passed in. Matching goes by box kind, so decisions that share a kind lead to the same
 * next step.
 */
#include "game/table/game_over/decisions.h"

#include "record/rooms.h"

namespace game {
namespace {

using namespace decisions;

bool TableIsBroken(const TableStanding& standing) {
    return standing.poorestOpponent < record::Room(standing.room).condition;
}

bool CanMoveUp(const TableStanding& standing) {
    // The room count is tested first, so that no room past the last is looked up.
    return standing.room < record::kRooms && standing.coins >= record::Room(standing.room + 1).condition;
}

}  // namespace

Decision FirstDecision(const TableStanding& standing) {
    if (standing.won) return TableIsBroken(standing) ? kYouBrokeAnOpponent : kRaise;
    if (standing.coins < record::Room(standing.room).condition) return kBroke;
    if (TableIsBroken(standing)) return kOpponentIsBroke;
    if (CanMoveUp(standing)) return kMoveUp;
    return standing.mayRaiseAfterLoss ? kRaiseAfterLoss : kAgainAfterLoss;
}

std::optional<Decision> AfterNo(BoxKind kind, const TableStanding& standing) {
    if (kind == kRaise.kind) return CanMoveUp(standing) ? kMoveUp : kAgain;
    if (kind == kRaiseAfterLoss.kind) return kAgain;
    // FirstDecision does not offer this at a broken table, but GameOverCheck can, hence the test.
    if (kind == kMoveUp.kind) return TableIsBroken(standing) ? kStayedAtBrokenTable : kAgain;
    // Also covers kYouBrokeAnOpponent, which has the same kind.
    if (kind == kOpponentIsBroke.kind) return CanMoveUp(standing) ? kMoveUpFromBrokenTable : kNewOpponents;
    if (kind == kMoveUpFromBrokenTable.kind || kind == kStayedAtBrokenTable.kind) return kNewOpponents;
    return std::nullopt;
}

}  // namespace game
