#pragma once

// What the backend granted to requests whose answers never came, or came to a game that was closed before
// it heard them. Each is paid once the backend's state has shown it, and forgotten once that state shows
// it was not granted.
#include "vintrel/gamble/answer_target.h"

namespace game {

class GameManager;

/// Asks the backend of the chests' state and of the requests for them that are left over, or of the
/// sign-in's state and its requests left over. The backend grants none of those afterwards.
void QueryChests(GameManager& hub, vintrel::AnswerTarget target);
void QuerySignIns(GameManager& hub, vintrel::AnswerTarget target);

/// After the backend has told the chests' state: a chest opened by its request, or, where the backend
/// does not tell by which, since its request went, was granted. A request that the query did not ask of
/// waits for the next.
void SettleLeftOverChests(GameManager& hub);

/// After the backend has told the sign-in state: a sign-in made by its request, or since it went, was
/// granted, and pays the day that the backend signed.
void SettleLeftOverSignIn(GameManager& hub);

/// Once an answer sent after the rename's request has brought the name that the server holds: the rename
/// was granted when the server holds the name that it sent.
void SettleLeftOverRename(GameManager& hub);

}  // namespace game
