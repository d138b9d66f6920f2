/*
 * Decides the fate of each request that the game makes while the line is connected. Carry fetches
 * most of them at once, in real time, over a web client of its own, and holds the answer with a
 * due time on the game's clock. Deliver later copies the due answers into the game's requests, so
 * the game sees delays and time-outs in its own time only. Stuck requests wait in a second list
 * until Release sends them.
 */
#include "drive/monkey/bad_line.h"

#include <array>

#include <fmt/core.h>

#include "drive/player.h"
#include "protocol/error_texts.h"

namespace drive {
namespace {

using engine::WebRequest;

constexpr std::chrono::seconds kFetchPatience{120};
constexpr float kLatestSeconds = 12;

WebRequest NoAnswer() {
    return {.done = true, .error = "Could not connect to the server"};
}

}  // namespace

std::string_view NameOf(Trouble trouble) {
    // In the order of the enumerators, so Gone, which is 3, gives "gone". A new enumerator without
    // a name makes at() throw.
    constexpr std::array kNames{"well", "late", "failing", "gone", "silent", "fickle", "stuck"};
    return kNames.at(static_cast<std::size_t>(trouble));
}

BadLine::~BadLine() {
    Disconnect();
}

void BadLine::Connect() {
    // The game's web layer now holds a pointer to this object, which the destructor takes back
    // through Disconnect.
    player_.Engine().GetWeb().Divert(std::bind_front(&BadLine::Carry, this));
    connected_ = true;
}

void BadLine::Disconnect() {
    // Makes a second call harmless, such as the destructor's after an explicit one.
    if (!std::exchange(connected_, false)) return;
    player_.Engine().GetWeb().Divert({});
    for (const Held& held : std::exchange(held_, {})) {
        if (const auto request = held.request.lock()) *request = NoAnswer();
    }
}

void BadLine::Deliver() {
    const double now = player_.Engine().Time().realTime;
    std::erase_if(held_, [now](const Held& held) {
        const auto request = held.request.lock();
        // The game may have dropped its request by now; then lock gives null and the answer is
        // discarded.
        if (request && held.due <= now) *request = held.answer;
        return !request || request->done;
    });
}

void BadLine::Carry(const std::shared_ptr<WebRequest>& request, const std::string& url,
                    const engine::Form* form, const engine::WebLimits& limits) {
    // The upper end is left out, so Fickle draws from None to Silent and never itself or Stuck.
    const Trouble fate = trouble == Trouble::Fickle
                             ? static_cast<Trouble>(random_.Range(0, static_cast<int>(Trouble::Fickle)))
                             : trouble;
    if (fate == Trouble::Stuck) {
        stuck_.push_back({url, form ? *form : engine::Form{}, limits});
        // The game sees a failure once its own time-out has passed: at 50 s with a time-out of 10
        // s, that is at 60 s.
        held_.push_back(
            {.request = request,
             .answer = NoAnswer(),
             .due = player_.Engine().Time().realTime + static_cast<double>(limits.timeout.count())});
        return;
    }
    Held held{.request = request,
              .answer = fate == Trouble::Gone ? NoAnswer() : Fetch(url, form, limits),
              .due = player_.Engine().Time().realTime};
    if (fate == Trouble::Late) held.due += random_.Range(0.0F, kLatestSeconds);
    if (fate == Trouble::Failing) held.answer = Spoil(std::move(held.answer));
    // The fetch above has already taken place, so the server has acted on a request that the game
    // will take for failed.
    if (fate == Trouble::Silent) {
        held.answer = NoAnswer();
        held.due += static_cast<double>(limits.timeout.count());
    }
    held_.push_back(std::move(held));
}

void BadLine::Release() {
    for (const Stuck& stuck : std::exchange(stuck_, {})) Fetch(stuck.url, &stuck.form, stuck.limits);
}

WebRequest BadLine::Fetch(const std::string& url, const engine::Form* form, const engine::WebLimits& limits) {
    const auto request = form ? web_.Post(url, *form, limits) : web_.Get(url, limits);
    web_.WaitUntilIdle(kFetchPatience);
    return request->done ? *request : NoAnswer();
}

WebRequest BadLine::Spoil(WebRequest answer) {
    // Draws 0, 1 or 2: an error status, the first half of the body, or a refusal in a well-formed
    // answer.
    switch (random_.Range(0, 3)) {
        case 0: return {.done = true, .error = "HTTP status 503", .status = 503};
        case 1: answer.body.resize(answer.body.size() / 2); return answer;
        default:
            answer.body = fmt::format(R"({{"payload":{{"err_code":"{}"}},"result":false}})",
                                      protocol::error::kMaintaining);
            return answer;
    }
}

}  // namespace drive
