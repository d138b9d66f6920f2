/*
 * Connects the host's offer wall and popup messages to game listeners. The constructor registers
 * the replies; InitOfferWall gives the host those for rewards and the debug switch, while the
 * lobby reply goes along with each lobby query. Reward text is parsed into a number for the one
 * stored reward method. A lobby message can come by reply or at once, and both ways go through
 * ReadLobbyMessage.
 */
#include "vintrel/bridge/offers.h"

#include <algorithm>
#include <cctype>

#include "vintrel/net/pipeline.h"
#include "vintrel/runtime.h"

namespace vintrel {
namespace {

/// A message that lacks a field cannot be shown, so it counts as none.
Fields ReadLobbyMessage(const std::string& text) {
    // Listeners read up to index 3, so three fields become an empty result, while five are kept
    // whole.
    constexpr std::size_t kFields = 4;
    Fields fields = Split(text, kFieldSeparator);
    if (fields.size() < kFields) fields.clear();
    return fields;
}

}  // namespace

Offers::Offers(Runtime& runtime, Pipeline& pipeline) : runtime_(runtime), pipeline_(pipeline) {
    reward_ =
        runtime.Receive("onOfferWallReceive", [this](const std::string& text) { onOfferWallReceive(text); });
    debugSwitch_ =
        runtime.Receive("onDebugLogRequest", [this](const std::string& text) { onDebugLogRequest(text); });
    lobbyMessage_ = runtime.Receive("onGetLobbyPopupMessage", [this](const std::string& text) {
        onLobbyMessage_(ReadLobbyMessage(text));
    });
}

// ShowOfferWall and the confirm calls pass no reply of their own, so the host gets the reward
// reply only here. The keys are read at this moment, so they must be set before.
void Offers::InitOfferWall() const {
    if (Host* host = runtime_.GetHost()) {
        host->InitOfferWall(pipeline_.AppKey(), pipeline_.HashKey(), reward_, debugSwitch_);
    }
}

int Offers::GetOfferCount() const {
    return runtime_.GetHost() ? runtime_.GetHost()->GetOfferCount() : 0;
}

void Offers::ShowOfferWall(const Listener& listener, std::string method) {
    onReward_ = {listener, std::move(method)};
    if (Host* host = runtime_.GetHost()) host->ShowOfferWall();
}

void Offers::ConfirmLobbyPopupMessage(const Listener& listener, std::string method) {
    // This is the same slot that ShowOfferWall fills, so rewards from an open offer wall go to
    // this listener from now on.
    onReward_ = {listener, std::move(method)};
    if (Host* host = runtime_.GetHost()) host->ConfirmLobbyPopupMessage();
}

void Offers::ConfirmInGamePopupMessage(const Listener& listener, std::string method) {
    ConfirmLobbyPopupMessage(listener, std::move(method));
}

void Offers::GetLobbyPopupMessage(const Listener& listener, std::string method, bool hasPlayed) {
    onLobbyMessage_ = {listener, std::move(method)};
    if (Host* host = runtime_.GetHost()) host->GetLobbyPopupMessage(lobbyMessage_, hasPlayed);
}

Fields Offers::GetLobbyPopupMessage(bool hasPlayed) const {
    Host* host = runtime_.GetHost();
    return host ? ReadLobbyMessage(host->GetLobbyPopupMessage(hasPlayed)) : Fields{};
}

// The number of fields is not checked as it is for lobby messages, so test the size before reading
// past the first.
Fields Offers::GetInGameAlertMessage() const {
    Host* host = runtime_.GetHost();
    return host ? Split(host->GetInGameAlertMessage(), kFieldSeparator) : Fields{};
}

void Offers::GetInGameAlertMessage(const Listener& /*listener*/, const std::string& /*method*/) const {
    GetInGameAlertMessage();
}

void Offers::onOfferWallReceive(const std::string& reward) const {
    // Text that does not parse as an int calls no listener and leaves only a debug line.
    if (const auto diamonds = ParseNumber<int>(reward)) return onReward_(*diamonds);
    runtime_.DebugLog("onOfferWallReceive: the reward is not a whole number");
}

void Offers::onDebugLogRequest(const std::string& value) const {
    std::string word(Trimmed(value));
    // The bytes are taken as unsigned because std::tolower is undefined for negative values other
    // than EOF.
    std::ranges::transform(word, word.begin(), [](unsigned char c) { return std::tolower(c); });
    // "TRUE" switches debugging on and "False" switches it off; other words, such as "1", leave
    // the setting as it is.
    if (word == "true" || word == "false") runtime_.SetDevDebug(word == "true");
}

}  // namespace vintrel
