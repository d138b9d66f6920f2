#pragma once

#include "drive/table_steps.h"
#include "game/hub/messages.h"

// From the last card of one game to the first of the next.
namespace drive {

/// The player's only card is the lowest, and the others are left with 1, 2 and 3 cards without a factor.
inline constexpr Deal kQuickWin{.south = "3a", .east = "4a 5a 6a", .north = "4b 5b", .west = "4c"};
/// East's only card is the lowest, and the others are left with 4, 2 and 1 cards without a factor.
inline constexpr Deal kQuickLoss{.south = "4a 5a 6a 8b", .east = "3a", .north = "4b 5b", .west = "4c"};

/// Until the deal is complete.
void WaitForDeal(Player& player);
/// Plays the first hint of every turn, or passes when there is none, until the round is over.
void FollowHints(Player& player);

/// Until the banner that ends a game takes its tap.
void WaitForBanner(Player& player);
/// From the end of a round to the score sheet, with its numbers counted.
void ReadSheet(Player& player);
/// From the score sheet past the advertisement on offer, to the first question.
void DeclineOffer(Player& player);
/// Plays the round out and goes on to the first question.
void FinishGame(Player& player);

void AnswerBox(Player& player, game::Answer answer);

}  // namespace drive
