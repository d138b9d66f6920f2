/*
 * Chooses between one stored question and a queue of interruptions, and has the view show the
 * choice. The front of the queue wins, so a question opened or closed behind it changes nothing on
 * screen until the queue is empty.
 */
#include "game/hub/messages.h"

#include "game/hub/screens.h"

namespace game {

void Messages::Open(Message question) {
    question_ = std::move(question);
    if (interruptions_.empty()) Present();
}

void Messages::Close() {
    question_.reset();
    if (interruptions_.empty()) Present();
}

void Messages::Interrupt(Message message, Handler handler) {
    message.literal = true;
    interruptions_.push_back({std::move(message), std::move(handler)});
    if (interruptions_.size() == 1) Present();
}

bool Messages::AnswerInterruption(Answer answer) {
    if (interruptions_.empty()) return false;

    // Moved out before the pop destroys it, and called last, so that a handler that opens another
    // message finds the queue already advanced.
    const Handler handler = std::move(interruptions_.front().handler);
    interruptions_.pop_front();
    Present();
    if (handler) handler(answer);
    return true;
}

void Messages::Dismiss() {
    if (!AnswerInterruption(Answer::No)) Close();
}

const Message* Messages::Showing() const {
    return interruptions_.empty() ? Question() : &interruptions_.front().message;
}

void Messages::Present() {
    if (!view_) return;
    if (const Message* message = Showing()) {
        view_->Show(*message);
    } else {
        view_->Hide();
    }
}

}  // namespace game
