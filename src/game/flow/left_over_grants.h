#pragma once

// What the backend granted to requests of an earlier run that was closed before their answers came. Each
// is paid once the backend's state has shown it, and forgotten once that state shows it was not granted.
namespace game {

class GameManager;

/// After the backend has told the chests' waiting times: a chest that cools was opened.
void SettleLeftOverChest(GameManager& hub);

/// After the backend has told the sign-in state: the streak shows whether that day was signed.
void SettleLeftOverSignIn(GameManager& hub);

/// Once a login over the network has brought the name that the server holds, which the record then
/// takes: the server keeps the name that it accepted, and refuses no other.
void SettleName(GameManager& hub);

}  // namespace game
