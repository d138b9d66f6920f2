#pragma once

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/component.h"
#include "vintrel/gamble/answer_target.h"
#include "vintrel/net/pipeline.h"

namespace vintrel {

class GambleRequests;

/// One request of the game-data service, from its call to its result. It has an object of its own
/// so that a pop-up's answer can reach it by name, and it decides what each failure leads to.
class DataPack : public engine::Component {
public:
    DataPack(GambleRequests& service, AnswerTarget target);

    /// Gets the first look at a refusal's text, and returns true when it has taken the request over.
    std::function<bool(const std::string& serverError)> onRefusal;
    /// What Retry does on the no-network pop-up; without it, Retry answers false.
    std::function<void()> onRetry;

    /// Sends one step of the request. `onAnswer` owes the result; offline the result is false, and
    /// without a listener the answer is not read.
    void Send(nlohmann::json request, CallbackOnSuccessWithPayload onAnswer);

    /// Delivers the result and ends the pack's life.
    void callback(bool success);
    /// Answers false, shows a pop-up or quits, as the client's code and the server's text demand.
    void onHttpRequestFailed(ErrorCode code);

    bool HasListener() const { return static_cast<bool>(target_.listener); }

    /// Callbacks for the client's own operations, which do nothing once the pack is gone.
    CallbackOnSuccess Then(std::function<void()> step);
    CallbackOnFailed OnFailure();

    /// Shows a pop-up and passes on the chosen button; false, and nothing shown, when the request
    /// has no behaviour or the message is empty.
    bool Ask(const std::string& message, std::vector<std::string> buttonKeys,
             std::function<void(int selection)> onAnswer);

    void errorQuit() const;

private:
    void OnNoNetwork(bool silent);
    std::string MessageFor(ErrorCode code) const;
    void Conclude(ErrorCode code);

    GambleRequests& service_;
    AnswerTarget target_;
    std::function<void(int)> onPopupBack_;
    bool delivered_ = false;
};

}  // namespace vintrel
