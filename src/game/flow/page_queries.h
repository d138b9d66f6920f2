#pragma once

#include "game/hub/states.h"

// The chest, sign-in, ranking and friend pages ask the backend before they open. An answer changes the
// state only while the screen that asked is still waiting for it.
namespace game {

class GameManager;

/// Moves the current page to its query state, or opens it if it has none.
void QueryOrOpenPage(GameManager& hub);

/// Asks for the current page's data, or says that there is no network and leaves.
void SendPageQuery(GameManager& hub);

/// The answer for the ranking or the friend page; a failure says `failureKey`'s message and leaves.
void OnPageAnswer(GameManager& hub, CurrentScene screen, bool success,
                  const char* failureKey = "TEXT_ERROR_ERROR");

/// The answer for the chest page or the boot. The boot goes on whatever it says; the page opens only on
/// a success, which also settles what an earlier run left unheard.
void Treasure(GameManager& hub, bool success);

/// The answer for the sign-in board or the menu. A success settles what an earlier run left unheard.
void RequestSignInSuccess(GameManager& hub, bool success);

}  // namespace game
