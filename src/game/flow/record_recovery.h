#pragma once

#include <string>

// What the boot does when one copy of the player's game, on the device or at the backend, was found
// damaged or lost: the other copy brings it back, and the player is told.
namespace vintrel {
struct FileData;
}  // namespace vintrel

namespace game {

class GameManager;

/// Sets an unreadable game aside, and weighs the device's copy of the game against the server's: the
/// newer wins. False while the boot must wait: for the player's answer when nothing could be set aside,
/// or for the server's copy, after which it reads the record again.
bool WeighTheCopies(GameManager& hub, bool readable, const std::string& text);

/// Weighs the copies within a run whose start could not, once the server answers: a device copy as new
/// as the server's goes up at once; a newer server copy is left for the next start to take, since the
/// game in memory, which every later save writes, would otherwise take its place again.
void WeighCopiesInRun(GameManager& hub, const vintrel::FileData& server);

/// Tells the player of what the start found damaged or lost, and how it was made good.
void TellOfDamage(GameManager& hub, bool hasGame);

/// Gives a backend that has lost this game the game and the player's name again, before the name of the
/// account that it has just made takes the player's place.
void RefillBackend(GameManager& hub);

}  // namespace game
