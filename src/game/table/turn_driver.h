#pragma once

#include "rules/hand_order.h"

namespace game {

class CardTable;
class GameManager;
class PlayerTurn;

/// Moves the turn round the table at a pace that can be followed, and closes the round.
class TurnDriver {
public:
    TurnDriver(GameManager& hub, CardTable& table, PlayerTurn& player)
        : hub_(hub), table_(table), player_(player) {}

    /// Forgets the last round.
    void Clear();
    /// Takes the record's game speed, 0 to 2; any other changes nothing.
    void SetSpeed(int speed);
    /// One frame.
    void PlayCards();

private:
    enum class Phase { WaitingForEffect, Thinking, WaitingForPlayer, Finished, Closed };

    void Enter(Phase phase);
    bool EffectIsOver() const;
    bool WinCheck();
    void BeginTurn();
    void Play_CPU_Cards();
    void ClosingGame();

    GameManager& hub_;
    CardTable& table_;
    PlayerTurn& player_;
    /// The seat being served.
    rules::HandOrder playOrder_ = rules::HandOrder::Null;
    Phase phase_ = Phase::Closed;
    /// Seconds spent in this phase.
    float playTimer_ = 0;
    /// Seconds for which a computer seat thinks.
    float gameSpeed_ = 0;
};

}  // namespace game
