#include "vintrel/net/pipeline.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/engine.h"
#include "protocol/action_names.h"
#include "protocol/json_text.h"
#include "vintrel/net/envelope.h"
#include "vintrel/net/log_text.h"
#include "vintrel/runtime.h"
#include "vintrel/storage/records.h"

namespace vintrel {
namespace {

constexpr float kSecondsBetweenPings = 60;
constexpr std::chrono::seconds kUploadTimeAtExit{3};

/// The names of a request's fields, in either layout.
std::set<std::string> FieldNames(const nlohmann::json& request) {
    std::set<std::string> names;
    for (const auto& [key, value] : request.items()) {
        names.insert(key);
        if (!value.is_object()) continue;
        for (const auto& field : value.items()) names.insert(field.key());
    }
    return names;
}

}  // namespace

Pipeline::Pipeline(Runtime& runtime, Records& records)
    : runtime_(runtime), records_(records), uploads_(runtime) {}

void Pipeline::InitializeWithAppKey(std::string appKey, std::string hashKey) {
    serverUrl_ = fmt::format("{}{}/v{}/", runtime_.GetSetup().baseAddress, appKey, VersionCode());
    appKey_ = std::move(appKey);
    hashKey_ = std::move(hashKey);
}

void Pipeline::InitializeWithUrl(std::string serverUrl, std::string hashKey) {
    const std::size_t version = serverUrl.find("/v");
    const std::string head = version == std::string::npos ? "" : serverUrl.substr(0, version);
    appKey_ = head.substr(head.rfind('/') + 1);
    serverUrl_ = std::move(serverUrl);
    hashKey_ = std::move(hashKey);
}

int Pipeline::VersionCode() const {
    return runtime_.GetHost() ? runtime_.GetHost()->GetVersionCode() : 1;
}

nlohmann::json& Pipeline::GeneratePayload(nlohmann::json& root) const {
    if (apiVersion_ == API::V1) return root;
    nlohmann::json& payload = root["payload"];
    if (!payload.is_object()) payload = nlohmann::json::object();
    return payload;
}

nlohmann::json Pipeline::NewRequest(std::string_view action) const {
    return {{"action", action}};
}

nlohmann::json Pipeline::NewRequest(std::string_view action, const nlohmann::json& fields) const {
    nlohmann::json request = NewRequest(action);
    GeneratePayload(request).update(fields);
    return request;
}

void Pipeline::HttpRequestToServer(nlohmann::json parameter, CallbackOnSuccessWithResponse onSuccess,
                                   CallbackOnFailed onFailed) {
    if (!onSuccess) return SendAndForget(std::move(parameter));
    const auto deliver = [onSuccess = std::move(onSuccess)](const Answer& answer) {
        onSuccess(answer.response);
    };
    SendCustom(std::move(parameter), deliver, std::move(onFailed));
}

void Pipeline::HttpRequestToServerReturnPayload(nlohmann::json parameter,
                                                CallbackOnSuccessWithPayload onSuccess,
                                                CallbackOnFailed onFailed) {
    if (!onSuccess) return SendAndForget(std::move(parameter));
    const auto deliver = [onSuccess = std::move(onSuccess)](const Answer& answer) {
        onSuccess(answer.payload);
    };
    SendCustom(std::move(parameter), deliver, std::move(onFailed));
}

void Pipeline::SendCustom(nlohmann::json request, AnswerHandler onSuccess, CallbackOnFailed onFailed) {
    const ListenPack pack(CallbackOnSuccess{}, std::move(onFailed));
    httpRequestToServer(std::move(request), pack,
                        [pack, onSuccess = std::move(onSuccess)](const Answer& answer) {
                            answer.ok ? onSuccess(answer) : pack.callFailed(ERROR_CODE_IRREGULAR);
                        });
}

void Pipeline::Send(nlohmann::json request, const ListenPack& pack, AnswerHandler onAnswer) {
    if (!runtime_.HasNetwork()) return pack.callFailed(ERROR_CODE_NETWORK_NOT_REACHABLE);
    httpRequestToServer(std::move(request), pack, std::move(onAnswer));
}

void Pipeline::SendAndForget(nlohmann::json request) {
    Post(std::move(request), {});
}

void Pipeline::FailUnexpected(const ListenPack& pack, std::string_view label, const Answer& answer) const {
    runtime_.DebugLog(
        fmt::format("{} error!! THIS should not be happened!! error code = {}", label, answer.errorText));
    pack.callFailed(ERROR_CODE_IRREGULAR);
}

void Pipeline::httpRequestToServer(nlohmann::json request, const ListenPack& pack, AnswerHandler onAnswer) {
    TransferHandler onEnd = ReaderFor(LogText(request["action"]), pack, std::move(onAnswer));
    if (!Post(std::move(request), std::move(onEnd))) pack.callFailed(ERROR_CODE_IRREGULAR);
}

void Pipeline::httpRequestToServer(const protocol::Form& form, const std::string& state,
                                   const ListenPack& pack, AnswerHandler onAnswer) {
    PostAtOnce({form.begin(), form.end()}, ReaderFor(state, pack, std::move(onAnswer)));
}

TransferHandler Pipeline::ReaderFor(const std::string& action, const ListenPack& pack,
                                    AnswerHandler onAnswer) {
    const TransferHandler handle = [this, action, pack,
                                    onAnswer = std::move(onAnswer)](const Transfer& transfer) {
        onHttpRequestReceive(transfer, action, pack, onAnswer);
    };
    return [this, handle](const Transfer& transfer) {
        if (runtime_.DEV_EXTRA_LOADING <= 0) return handle(transfer);
        runtime_.Later([handle, transfer] { handle(transfer); }, runtime_.DEV_EXTRA_LOADING);
    };
}

void Pipeline::PostAtOnce(const engine::Form& form, TransferHandler onEnd) {
    if (!onEnd) onEnd = [](const Transfer&) {};
    Watch(runtime_, runtime_.GetEngine().GetWeb().Post(serverUrl_, form, kWatchedLimits), std::move(onEnd));
}

bool Pipeline::Post(nlohmann::json request, TransferHandler onEnd) {
    addBaseData(request);
    const std::optional<protocol::Form> signedForm = createFormWithMD5(request);
    if (!signedForm) return false;
    request[protocol::kSignatureField] = signedForm->at(protocol::kSignatureField);
    runtime_.DebugLog(serverUrl_ + " " + LogText(request));

    engine::Form form(signedForm->begin(), signedForm->end());
    if (request["action"] == protocol::action::kUserUpdate) {
        uploads_.Add(
            {serverUrl_, std::move(form), signedForm->at("token"), FieldNames(request), std::move(onEnd)});
    } else {
        PostAtOnce(form, std::move(onEnd));
    }
    return true;
}

void Pipeline::addBaseData(nlohmann::json& request) const {
    request.emplace("device_id", runtime_.GetIMEI());
    request.emplace("token", records_.GameFile().gameToken);
    request.emplace("version", std::to_string(VersionCode()));
    request.emplace("system", "android");
    request.emplace("type", "google");
    if (runtime_.DEV_DEBUG()) request.emplace("dev", "true");
    request.emplace("lang", runtime_.LanguageSetting() == Language::ZH_TW ? "zh" : "en");
}

std::optional<protocol::Form> Pipeline::createFormWithMD5(const nlohmann::json& request) const {
    protocol::Form form;
    for (const auto& [key, value] : request.items()) {
        if (value.is_string()) {
            form[key] = value.get<std::string>();
        } else if (value.is_null()) {
            form[key] = "";
        } else if (key == "payload" && value.is_object()) {
            form[key] = protocol::WriteJson(value);
        } else {
            runtime_.DebugLog(fmt::format("key = {} value = {}", key, LogText(value, key)));
            return std::nullopt;
        }
    }
    return protocol::Signed(std::move(form), hashKey_);
}

void Pipeline::onHttpRequestReceive(const Transfer& transfer, const std::string& action,
                                    const ListenPack& pack, const AnswerHandler& onAnswer) {
    errorCodeStamp_.clear();
    if (transfer.timedOut) {
        runtime_.DebugLog(
            fmt::format("{} timed out after {:.1f} s", action, transfer.secondsWithoutProgress));
        return pack.callFailed(ERROR_CODE_TIME_OUT);
    }
    if (!transfer.Succeeded()) {
        runtime_.DebugLog(fmt::format("{} failed: {}", action, transfer.response.error));
        return pack.callFailed(ERROR_CODE_ACCESS_FAILED);
    }
    const std::optional<Answer> answer =
        parseRequestWithJson(runtime_, apiVersion_, action, transfer.response);
    if (!answer) return pack.callFailed(ERROR_CODE_ACCESS_FAILED);
    errorCodeStamp_ = answer->errorText;
    if (const auto code = CommonErrorCode(answer->errorText)) return pack.callFailed(*code);
    RememberUserOf(answer->payload);
    onAnswer(*answer);
}

void Pipeline::RememberUserOf(const Table& payload) {
    std::optional<int> uid;
    std::optional<std::string> name;
    if (payload.Has("uid")) uid = payload.toInt("uid");
    if (payload.Has("name")) name = payload.toString("name");
    if (uid || name) records_.RememberUser(uid, std::move(name));
    setOfferwallUID();
}

void Pipeline::setOfferwallUID() {
    const int uid = records_.GetUID();
    if (uid == 0 || std::exchange(uidToldToHost_, uid) == uid) return;
    runtime_.DebugLog(fmt::format("setOfferwallUID = {}", uid));
    if (Host* host = runtime_.GetHost()) host->SetUID(std::to_string(uid));
}

void Pipeline::KeepAlive(float realSeconds) {
    secondsSincePing_ += realSeconds;
    if (!isUploadSystemPing_ || secondsSincePing_ < kSecondsBetweenPings) return;
    secondsSincePing_ = 0;
    SendAndForget(NewRequest(protocol::action::kSystemPing));
}

void Pipeline::FinishUploads() {
    uploads_.Finish(kUploadTimeAtExit);
}

}  // namespace vintrel
