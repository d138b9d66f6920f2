/*
 * Steps a small state machine once per frame. When the seat to move changes, PlayCards waits for
 * the previous seat's effect, and BeginTurn then starts the pause after a win, the player's turn
 * or a computer seat's thinking. A move changes the seat to move, which the next frame notices,
 * and the cycle starts again.
 */
#include "game/table/turn_driver.h"

#include <array>
#include <stdexcept>

#include "computer/choice.h"
#include "game/hub/game_manager.h"
#include "game/hub/screens.h"
#include "game/table/card_table.h"
#include "game/table/player_turn.h"

namespace game {
namespace {

using rules::HandOrder;

// Indexed by the game speed: 0 thinks for 1.5 seconds and 2 for 0.05.
constexpr std::array kThinkSeconds{1.5F, 0.5F, 0.05F};
constexpr float kLongestEffectWait = 1.5F;

float WinDelay(rules::HandCode finalPlay) {
    return finalPlay.kind == rules::HandKind::Dragon ? 2.8F : 1.0F;
}

}  // namespace

void TurnDriver::Clear() {
    playOrder_ = HandOrder::Null;
    Enter(Phase::Closed);
}

void TurnDriver::SetSpeed(int speed) {
    if (speed >= 0 && speed < std::ssize(kThinkSeconds)) gameSpeed_ = kThinkSeconds.at(speed);
}

void TurnDriver::Enter(Phase phase) {
    phase_ = phase;
    playTimer_ = 0;
}

void TurnDriver::PlayCards() {
    // Clear sets Null, so the first seat of a new round counts as a change even if it was the last
    // one served. WinCheck is reached only by this way, so the winning play has to move the seat
    // on too.
    if (playOrder_ != table_.Round().SeatToMove()) {
        playOrder_ = table_.Round().SeatToMove();
        Enter(Phase::WaitingForEffect);
    }
    playTimer_ += hub_.GetEngine().DeltaTime();

    switch (phase_) {
        case Phase::WaitingForEffect:
            if (EffectIsOver()) BeginTurn();
            break;
        case Phase::Thinking:
            if (playTimer_ >= gameSpeed_) Play_CPU_Cards();
            break;
        case Phase::Finished:
            if (playTimer_ >= WinDelay(table_.Round().Table())) ClosingGame();
            break;
        case Phase::WaitingForPlayer:
        case Phase::Closed: break;
    }
}

bool TurnDriver::EffectIsOver() const {
    if (!table_.SeatAt(rules::PreviousSeat(playOrder_)).area.IsAnimating()) return true;
    // The player's turn waits for the whole effect, while a computer seat goes ahead after 1.5
    // seconds.
    return playOrder_ != HandOrder::South && playTimer_ >= kLongestEffectWait;
}

bool TurnDriver::WinCheck() {
    if (!table_.Round().Result()) return false;
    table_.ShowWinner();
    Enter(Phase::Finished);
    return true;
}

void TurnDriver::BeginTurn() {
    if (WinCheck()) return;
    table_.ShowArrow(playOrder_);
    Enter(playOrder_ == HandOrder::South ? Phase::WaitingForPlayer : Phase::Thinking);
    // Begin may play a dragon at once. The seat to move then differs, and the next frame leaves
    // WaitingForPlayer.
    if (playOrder_ == HandOrder::South) player_.Begin();
}

void TurnDriver::Play_CPU_Cards() {
    TableRandom random(hub_.GetEngine());
    const auto cards = computer::ChoosePlay(table_.Round(), computer::SkillOfRoom(hub_.currentLevel), random);
    // No cards means a pass. Without the throw a refused move would leave the seat and the timer
    // as they are, and the same seat would choose again on each frame.
    if (!(cards ? table_.Play(*cards) : table_.PassCheck()))
        throw std::logic_error("A computer seat chose an illegal move");
}

void TurnDriver::ClosingGame() {
    Enter(Phase::Closed);
    table_.Close();
    if (hub_.screens.gameOver) hub_.screens.gameOver->PreGameOver();
    hub_.sceneState = State::EnteringGameOver;
}

}  // namespace game
