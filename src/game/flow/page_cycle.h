#pragma once

#include "game/hub/states.h"

namespace game {

class GameManager;
class LobbyScreen;

/// Takes whichever lobby page is current through its states: load its textures, ask the backend if it
/// needs that, open, listen, close.
class PageCycle {
public:
    explicit PageCycle(GameManager& hub) : hub_(hub) {}

    void Step();

private:
    void Load();
    void AwaitEntry(LobbyScreen& page);
    void AwaitUpgrade(const LobbyScreen& page);
    void CountDownToMenu();
    void Leave(LobbyScreen& page);
    void CloseUp(LobbyScreen& page);

    GameManager& hub_;
    /// Seconds since the player signed in.
    float timer_ = 0;
};

}  // namespace game
