/*
 * Carries one request from its sending to a single true or false for the listener, and turns a
 * failure into a plain false, a pop-up or the end of the game. `Send` hands the answer to the step
 * its caller supplied, while failures meet in `onHttpRequestFailed`: a missing network branches
 * off to a pop-up with Retry, and other codes go on to `Conclude` unless a refusal is settled
 * earlier. The pack destroys its own object on delivery, so callbacks given to the client hold a
 * handle and test it before they touch the pack.
 */
#include "vintrel/gamble/data_pack.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/engine.h"
#include "engine/scene/world.h"
#include "protocol/error_texts.h"
#include "vintrel/gamble/gamble_requests.h"
#include "vintrel/vintrel.h"

namespace vintrel {
namespace {

namespace error = protocol::error;

/// Refusals that are an ordinary "no" to the caller.
constexpr auto kPlainRefusals = std::to_array<std::string_view>({
    "TREASURE_COOLDOWN",
    error::kSignInFailed,
    error::kInviteCode,
    error::kInviteReward,
    error::kInviteExtraReward,
    error::kUpgradeApplyFailed,
    error::kAllianceInviteNotExist,
    error::kAllianceInviteBeAlliance,
    error::kAllianceInviteSelf,
    error::kAllianceInviteInviting,
    error::kAllianceInviteBeInviting,
    error::kAllianceInviteMaxSelf,
    error::kAllianceInviteMaxOther,
    error::kAllianceRespondNotInvite,
    error::kAllianceRespondAnswer,
    error::kAllianceRespondNotExist,
    error::kAllianceRespondMaxSelf,
    error::kAllianceRespondMaxOther,
    error::kEvent1JoinFailed,
    error::kEvent1CompleteFailed,
    error::kEvent2JoinFailed,
    error::kEvent2CompleteFailed,
    error::kEvent2ReceiveFailed,
});

/// Null for a code without a pop-up.
const char* MessageKey(ErrorCode code) {
    switch (code) {
        case ERROR_CODE_NETWORK_NOT_REACHABLE: return "TEXT_ERROR_NO_NETWORK";
        case ERROR_CODE_TIME_OUT: return "TEXT_ERROR_TIME_OUT";
        case ERROR_CODE_OLDER_VERSION: return "TEXT_ERROR_OLD_VERSION";
        case ERROR_CODE_ACCOUNT_FAILED: return "TEXT_ERROR_ACCOUNT";
        case ERROR_CODE_ACCESS_FAILED: return "TEXT_ERROR_CONNECTING";
        case ERROR_CODE_MAINTAINING: return "TEXT_ERROR_MAINTAINING";
        case ERROR_CODE_IRREGULAR: return "TEXT_ERROR_IRREGULAR";
        case ERROR_CODE_ID_CHANGED: return "TEXT_ERROR_ID";
        default: return nullptr;
    }
}

}  // namespace

DataPack::DataPack(GambleRequests& service, AnswerTarget target)
    : service_(service), target_(std::move(target)) {
    // Other code reaches the pack through these names: `Ask` passes "onPopupBack" to the
    // behaviour, and `VerifyPurchase` passes "callbackTrue" and "onHttpRequestFailed" to the
    // client. Renaming one means changing the strings there too.
    Expose("callbackTrue", [this] { callback(true); });
    Expose("callbackFalse", [this] { callback(false); });
    Expose<int>("onHttpRequestFailed", [this](int code) { onHttpRequestFailed(ErrorCode(code)); });
    Expose<int>("onPopupBack", [this](int selection) {
        // The stored handler is taken out before it runs, so a second answer to the same pop-up
        // does nothing, and a handler that calls `Ask` again does not lose the new one.
        if (const auto onAnswer = std::exchange(onPopupBack_, {})) onAnswer(selection);
    });
}

void DataPack::Send(nlohmann::json request, CallbackOnSuccessWithPayload onAnswer) {
    Vintrel& client = service_.Client();
    // With no listener the request goes out whatever the network state, and `callback` then only
    // removes the pack's object.
    if (!HasListener()) {
        client.SendAndForget(std::move(request));
        return callback(false);
    }
    // This answers false directly, with no pop-up and no use of `onRetry`; those belong to a
    // failure that the client reports.
    if (!client.HasNetwork()) return callback(false);
    // The answer can arrive after the pack is gone. The handle then tests false and `onAnswer`,
    // which may hold a reference to the pack, is not run.
    const auto read = [self = engine::Handle(this), onAnswer = std::move(onAnswer)](const Table& payload) {
        if (self) onAnswer(payload.With(Rules::Service));
    };
    client.HttpRequestToServerReturnPayload(std::move(request), read, OnFailure());
}

void DataPack::callback(bool success) {
    // The first result wins, and later ones are dropped here. `target_` is still read after
    // `Destroy`, so the members must stay usable until this call returns.
    if (std::exchange(delivered_, true)) return;
    GetEngine().GetWorld().Destroy(GetObject());
    if (target_.listener) target_.listener->SendMessage(target_.callback, success);
}

CallbackOnSuccess DataPack::Then(std::function<void()> step) {
    return [self = engine::Handle(this), step = std::move(step)] {
        if (self) step();
    };
}

CallbackOnFailed DataPack::OnFailure() {
    return [self = engine::Handle(this)](ErrorCode code) {
        if (self) self->onHttpRequestFailed(code);
    };
}

void DataPack::onHttpRequestFailed(ErrorCode code) {
    Vintrel& client = service_.Client();
    const bool silent = std::ranges::count(target_.ignorePopupErrors, code) > 0;
    if (code == ERROR_CODE_NETWORK_NOT_REACHABLE) return OnNoNetwork(silent);

    // Only this code stands for a refusal; with any other, the text may be an earlier request's.
    if (code == ERROR_CODE_IRREGULAR) {
        // The order matters: the request's own handler comes first, then the ordinary refusals
        // that answer false, then the two purchase refusals that quit without a pop-up. What is
        // left is reported and shown.
        const std::string text = client.GetServerErrorCode();
        // A copy, because the handler may put another in its place.
        if (const auto handler = onRefusal; handler && handler(text)) return;
        if (std::ranges::count(kPlainRefusals, text) > 0) return callback(false);
        if (text == error::kPurchaseVerify || text == error::kPurchaseDuplicate) return errorQuit();
        if (!silent)
            client.ReportCrash("IrregularException, this is an Http error occurred!!", "I don't know");
    }
    // Being silent skips the pop-up, not the consequence: an ignored `ERROR_CODE_IRREGULAR` still
    // quits through `Conclude`, while an ignored `ERROR_CODE_TIME_OUT` answers false.
    const auto conclude = [this, code](int /*selection*/) { Conclude(code); };
    if (silent || !Ask(MessageFor(code), {"TEXT_BUTTON_OK"}, conclude)) Conclude(code);
}

void DataPack::OnNoNetwork(bool silent) {
    const auto onAnswer = [this](int selection) {
        // The index follows the button order given to `Ask` below: 0 is Retry, and 1, Close,
        // quits.
        if (selection != 0) return errorQuit();
        if (!onRetry) return callback(false);
        // On the next frame, so that a new pop-up does not open inside the answer to this one.
        service_.Client().Later(Then(onRetry));
    };
    const std::string message = MessageFor(ERROR_CODE_NETWORK_NOT_REACHABLE);
    // Nobody chose Retry on a pop-up that was skipped, and retrying unasked would never end.
    if (silent || !Ask(message, {"TEXT_BUTTON_RETRY", "TEXT_BUTTON_CLOSE"}, onAnswer)) callback(false);
}

// A code without a key gives an empty text, which `Ask` refuses to show.
// `ERROR_CODE_UPLOAD_FAILED`, for example, goes straight to `Conclude` and answers false.
std::string DataPack::MessageFor(ErrorCode code) const {
    const char* key = MessageKey(code);
    if (!key) return {};
    const Vintrel& client = service_.Client();
    return Replaced(service_.getMessage(key), "[value]",
                    fmt::format("uid: {}\ncode: {}", client.GetUID(), client.GetServerErrorCode()));
}

bool DataPack::Ask(const std::string& message, std::vector<std::string> buttonKeys,
                   std::function<void(int)> onAnswer) {
    if (message.empty() || !target_.behavior) return false;
    for (std::string& label : buttonKeys) label = service_.getMessage(label);
    // Stored before the pop-up is requested, so that the answer finds its handler however soon it
    // comes.
    onPopupBack_ = std::move(onAnswer);
    target_.behavior->PopupMessage(message, buttonKeys, GetObject(), "onPopupBack");
    return true;
}

void DataPack::Conclude(ErrorCode code) {
    Vintrel& client = service_.Client();
    switch (code) {
        case ERROR_CODE_OLDER_VERSION: client.OpenAppURL(); break;
        // The upload is called first, and then the code shares the account branch: log out and
        // unbind if `ownBackendKnows` is false, and quit.
        case ERROR_CODE_ID_CHANGED: client.UploadGameData(); [[fallthrough]];
        case ERROR_CODE_ACCOUNT_FAILED:
            // A backend of this installation alone lost the account rather than moved it, and the
            // next start makes it again from the record.
            if (!client.GetSetup().ownBackendKnows) client.LogoutAndUnbind();
            break;
        case ERROR_CODE_IRREGULAR: break;
        default: return callback(false);
    }
    errorQuit();
}

// Quitting delivers no result, so the listener hears nothing more of this request.
void DataPack::errorQuit() const {
    service_.Client().DebugLog("The backend's answer ends the game");
    GetEngine().RequestQuit();
}

}  // namespace vintrel
