#pragma once

namespace game {

class GameManager;

/// Settles within the run a rename whose answer never came, by asking the backend for the name that it
/// holds, so that the rename's diamonds are held back no longer than the backend is out of reach.
class RenameCheck {
public:
    explicit RenameCheck(GameManager& hub) : hub_(hub) {}

    /// The per-frame step, in real seconds.
    void Update(float seconds);

private:
    void Ask();

    GameManager& hub_;
    bool asking_ = false;
    /// Seconds before the backend is asked again after it could not be.
    float wait_ = 0;
};

}  // namespace game
