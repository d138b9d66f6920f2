#pragma once

// What the backend granted to requests whose answers never came, or came to a game that was closed before
// it heard them. Each is paid once the backend's state has shown it, and forgotten once that state shows
// it was not granted.
namespace game {

class GameManager;

/// After the backend has told the chests' state: a chest opened by its request, or, where the backend
/// does not tell by which, since its request went, was granted.
void SettleLeftOverChests(GameManager& hub);

/// After the backend has told the sign-in state: a sign-in made by its request, or since it went, was
/// granted, and pays the day that the backend signed.
void SettleLeftOverSignIn(GameManager& hub);

/// Once an answer sent after the rename's request has brought the name that the server holds: the rename
/// was granted when the server holds the name that it sent.
void SettleLeftOverRename(GameManager& hub);

}  // namespace game
