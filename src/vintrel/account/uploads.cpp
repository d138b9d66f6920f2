/*
 * Builds the requests that carry the player's record and name to the backend, and turns the
 * answers into success or failure calls. The overloads of UploadGameData differ in how they report
 * the outcome, and each gets its request from UploadRequest. That method returns nothing when a
 * custom field collides with one already set, so its callers test the result before sending. The
 * name calls build their requests directly, and UploadUserName picks its error code from the
 * backend's error text.
 */
#include "vintrel/account/uploads.h"

#include <nlohmann/json.hpp>

#include "protocol/action_names.h"
#include "protocol/error_texts.h"
#include "vintrel/net/pipeline.h"
#include "vintrel/runtime.h"
#include "vintrel/storage/records.h"

namespace vintrel {

// A 0 is sent as "0" and a -5 as "-5"; only -1 means unset.
void AddUploadNumber(nlohmann::json& fields, const char* key, int value) {
    if (value != -1) fields[key] = std::to_string(value);
}

Uploads::Uploads(Runtime& runtime, Records& records, Pipeline& pipeline)
    : runtime_(runtime), records_(records), pipeline_(pipeline) {}

void Uploads::UploadGameData(const UploadExtras& extras) {
    if (!runtime_.HasNetwork()) return;
    if (auto request = UploadRequest(extras)) pipeline_.SendAndForget(std::move(*request));
}

void Uploads::UploadGameData(const Listener& listener, std::string callbackOnSuccess,
                             std::string callbackOnFailed, const UploadExtras& extras) {
    Upload({listener, std::move(callbackOnSuccess), std::move(callbackOnFailed)}, extras);
}

void Uploads::UploadGameData(CallbackOnSuccess onSuccess, CallbackOnFailed onFailed,
                             const UploadExtras& extras) {
    Upload({std::move(onSuccess), std::move(onFailed)}, extras);
}

// A refused request calls the failure method before this returns, with the same code as an upload
// that the backend turns down, so the listener cannot tell the two apart.
void Uploads::Upload(const ListenPack& pack, const UploadExtras& extras) {
    auto request = UploadRequest(extras);
    if (!request) return pack.callFailed(ERROR_CODE_UPLOAD_FAILED);
    // The pack is captured by value because the overloads pass a temporary that is gone once they
    // return.
    pipeline_.Send(std::move(*request), pack, [pack](const Answer& answer) {
        answer.ok ? pack.callSuccess() : pack.callFailed(ERROR_CODE_UPLOAD_FAILED);
    });
}

std::optional<nlohmann::json> Uploads::UploadRequest(const UploadExtras& extras) const {
    nlohmann::json fields = {{"data", records_.GetUploadData()}};
    if (extras.userName) fields["name"] = *extras.userName;
    AddUploadNumber(fields, "level", extras.userLevel);
    AddUploadNumber(fields, "coin", extras.userCoin);
    AddUploadNumber(fields, "score", extras.userScore);
    AddUploadNumber(fields, "diamond", extras.userDiamond);
    // Custom fields go in last because emplace never overwrites: its false result reveals a key
    // that is already there. With userLevel 7, a custom "level" drops the whole upload; with
    // userLevel -1 that key is still free and the custom value is sent. A custom "data" fails each
    // time.
    if (extras.custom) {
        for (const auto& [key, value] : extras.custom->items()) {
            if (fields.emplace(key, value).second) continue;
            runtime_.DebugLog("UploadGameData: the custom field " + key + " is already set");
            return std::nullopt;
        }
    }
    return pipeline_.NewRequest(protocol::action::kUserUpdate, fields);
}

void Uploads::UploadUserName(const std::string& userName, const Listener& listener,
                             std::string callbackOnSuccess, std::string callbackOnFailed) {
    const ListenPack pack(listener, std::move(callbackOnSuccess), std::move(callbackOnFailed));
    // The name is recorded only once the backend accepts it, so a refusal does not touch the
    // records here. The lambda keeps its own copy of the name but a bare pointer to this object,
    // which must still exist when the answer comes.
    const auto onAnswer = [this, pack, userName](const Answer& answer) {
        if (answer.ok) {
            records_.RememberUser(std::nullopt, userName);
            pack.callSuccess();
        } else if (answer.errorText == protocol::error::kNameFormat) {
            pack.callFailed(ERROR_CODE_USER_NAME_FORMAT);
        } else if (answer.errorText == protocol::error::kNameDuplicate) {
            pack.callFailed(ERROR_CODE_USER_NAME_DUPLICATE);
        } else {
            // Other errors are left to the pipeline, which gets the pack along with the answer, so
            // no failure method is called here.
            pipeline_.FailUnexpected(pack, "ACTION_SET_USER_NAME", answer);
        }
    };
    pipeline_.Send(pipeline_.NewRequest(protocol::action::kUserSetName, {{"name", userName}}), pack,
                   onAnswer);
}

void Uploads::QueryUserName(CallbackOnSuccess onSuccess, CallbackOnFailed onFailed) {
    const ListenPack pack(std::move(onSuccess), std::move(onFailed));
    pipeline_.Send(pipeline_.NewRequest(protocol::action::kSystemPing), pack, [pack](const Answer& answer) {
        // The pipeline has already remembered the name of a successful answer.
        if (answer.ok && answer.payload.Has("name")) return pack.callSuccess();
        // A failed ping and an answer without a name end in the same code.
        pack.callFailed(ERROR_CODE_IRREGULAR);
    });
}

}  // namespace vintrel
