#pragma once

#include <functional>

// What must hold however the game is treated. Each check throws a Failure when it does not.
namespace drive {

class Player;

/// Every balance is a number and not negative.
void CheckBalances(const Player& player);

/// A lobby screen that listens has no other page, no table and no spinner left showing.
void CheckNothingLeftOver(const Player& player);

/// Gets to the listening menu by taps, the back key and patience alone, and without quitting.
/// `wait` lets that many seconds pass.
void FindWayHome(Player& player, const std::function<void(float)>& wait);

}  // namespace drive
