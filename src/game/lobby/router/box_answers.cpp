/*
 * Carries a tap on a message box button through to its effect: an interruption gets the answer
 * first, and otherwise the handler entered for the current scene and the question's kind runs.
 */
#include "game/lobby/router/box_answers.h"

#include "game/hub/game_manager.h"

namespace game {

bool IsBoxButton(std::string_view name) {
    return name == kYesButton || name == kLeaveButton || name == kNoButton;
}

void AnswerBox(GameManager& hub, std::string_view button) {
    if (button == kLeaveButton) {
        hub.SaveGame();
        hub.GetEngine().RequestQuit();
        return;
    }

    const Answer answer = button == kYesButton ? Answer::Yes : Answer::No;
    if (hub.messages.AnswerInterruption(answer) || !hub.messages.Question()) return;

    // A copy, because the box is closed before the handler reads the question.
    const Message question = *hub.messages.Question();
    const auto handler = hub.routes.FindAnswer(hub.currentScene, question.kind, answer);
    // A Yes that nobody handles leaves the box open, while a No without a handler still closes it.
    if (!handler && answer == Answer::Yes) return;

    hub.messages.Close();
    if (handler) handler(question);
}

}  // namespace game
