#pragma once

#include <string_view>

#include "game/table/game_play_manager.h"

// Playing at the table. Cards are written as in "3a Td 2b": a rank, and a suit from a for clubs to d for
// spades.
namespace drive {

class Player;

/// A deal laid out in advance. Hands may be short; one of them holds "3a".
struct Deal {
    std::string_view south;
    std::string_view east;
    std::string_view north;
    std::string_view west;
};

game::GamePlayManager& Table(const Player& player);
void Arrange(const Player& player, const Deal& deal);

/// From the listening menu to the table of a room, until its deal is complete.
void SitDown(Player& player, int room = 1);

/// Until the player's buttons have come in, or the round is over; says whether it is the player's turn.
bool WaitForTurn(Player& player);

/// A screen point on a card of the player's hand.
engine::Vec2 PointOn(const Player& player, std::string_view card);
void TapCards(Player& player, std::string_view cards);
/// Waits for the turn, raises the cards and taps Play.
void PlayCards(Player& player, std::string_view cards);

}  // namespace drive
