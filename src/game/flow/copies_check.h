#pragma once

namespace game {

class GameManager;

/// Weighs the device's copy of the game against the server's within a run whose start could not, as
/// when the server was out of reach, so that the run's progress is held back from the server no longer
/// than the server is.
class CopiesCheck {
public:
    explicit CopiesCheck(GameManager& hub) : hub_(hub) {}

    /// The per-frame step, in real seconds.
    void Update(float seconds);

private:
    void Ask();

    GameManager& hub_;
    bool asking_ = false;
    /// Seconds before the server is asked again after it could not be.
    float wait_ = 0;
};

}  // namespace game
