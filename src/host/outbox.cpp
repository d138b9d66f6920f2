/*
 * Delays answers to the game so that none arrives inside the call that asked for it. Post and Pay
 * queue an answer stamped with its frame and due time, Update sends the ripe ones, and
 * SettlePayments sends the paying ones early.
 */
#include "host/outbox.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/engine.h"

namespace host {

std::string Fields(std::initializer_list<std::string_view> fields) {
    return fmt::format("{}", fmt::join(fields, vintrel::kFieldSeparator));
}

void Outbox::Post(const vintrel::HostReply& reply, std::string text) {
    Add(reply, std::move(text), /*pays=*/false);
}

void Outbox::Pay(const vintrel::HostReply& reply, std::string text) {
    Add(reply, std::move(text), /*pays=*/true);
}

void Outbox::SettlePayments() {
    SendEach(&Answer::pays);
}

void Outbox::Add(const vintrel::HostReply& reply, std::string text, bool pays) {
    // Silence drops payments too, and SettlePayments cannot bring them back.
    if (conduct.silent) return;
    const engine::FrameTime& now = engine_.Time();
    answers_.push_back({reply, std::move(text), now.frame, now.realTime + conduct.lateSeconds, pays});
}

void Outbox::Update() {
    const engine::FrameTime& now = engine_.Time();
    // The frame test holds back an answer whose lateness is 0, which is due at once.
    SendEach([&](const Answer& answer) { return answer.frame < now.frame && answer.due <= now.realTime; });
}

void Outbox::SendEach(const std::function<bool(const Answer&)>& isChosen) {
    // One at a time, because a receiver may post, or throw.
    for (auto next = std::ranges::find_if(answers_, isChosen); next != answers_.end();
         next = std::ranges::find_if(answers_, isChosen)) {
        // Taken out before sending: a receiver that posts may reallocate the vector, and one that
        // throws must not get the same answer again.
        Answer answer = std::move(*next);
        answers_.erase(next);
        answer.reply.Send(engine_.GetWorld(), std::move(answer.text));
    }
}

}  // namespace host
