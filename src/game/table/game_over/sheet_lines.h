#pragma once

#include <string>
#include <vector>

#include "game/table/game_over/settlement.h"

namespace game {

/// One reason for a seat's result.
struct SheetLine {
    std::string label;
    std::string number;
};

/// The label of a line; empty for an unknown key.
std::string MultiplierText(const GameManager& hub, std::string_view key);

/// The cards left, each factor that raised the payment, and a note if the seat could not pay in full.
std::vector<SheetLine> LoserLines(const GameManager& hub, const Settlement& game, rules::HandOrder loser);

/// What was paid in, the bonus of the player's title, and the commission.
std::vector<SheetLine> WinnerLines(const GameManager& hub, const Settlement& game);

}  // namespace game
