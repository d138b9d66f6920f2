#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "protocol/form.h"
#include "vintrel/listen_pack.h"
#include "vintrel/net/table.h"
#include "vintrel/net/upload_queue.h"

namespace vintrel {

class Records;

/// Where a request's own fields go: at the top level with V1, else under "payload".
enum class API { V1 = 0, V2 = 1, Latest = 2 };

/// An answer of the backend: a success, or a refusal that is particular to its action.
struct Answer {
    bool ok = false;
    std::string errorText;
    Table payload;
    const engine::WebRequest& response;
};

using AnswerHandler = std::function<void(const Answer&)>;
using CallbackOnSuccessWithResponse = std::function<void(const engine::WebRequest&)>;
using CallbackOnSuccessWithPayload = std::function<void(const Table&)>;

/// Signs requests, posts them to the backend and opens the envelope of each answer.
class Pipeline {
public:
    /// The address becomes the base address, the application key, "/v" and the version code.
    void InitializeWithAppKey(std::string appKey, std::string hashKey);
    /// The application key is the part of the address before "/v"; "" when there is none.
    void InitializeWithUrl(std::string serverUrl, std::string hashKey);

    API APIVersion() const { return apiVersion_; }
    void SetAPIVersion(API version) { apiVersion_ = version; }

    /// The error text of the last handled answer; "" when it had none.
    const std::string& GetServerErrorCode() const { return errorCodeStamp_; }

    /// Switches the keep-alive request, which is on at first.
    void SetBackgoundUploadStatistics(bool isUpload) { isUploadSystemPing_ = isUpload; }

    /// The table within `root` that takes a request's own fields.
    nlohmann::json& GeneratePayload(nlohmann::json& root) const;

    /// Both send any request; every refusal is a failure. Without a success callback nothing is reported.
    void HttpRequestToServer(nlohmann::json parameter, CallbackOnSuccessWithResponse onSuccess,
                             CallbackOnFailed onFailed);
    void HttpRequestToServerReturnPayload(nlohmann::json parameter, CallbackOnSuccessWithPayload onSuccess,
                                          CallbackOnFailed onFailed);

    // For the client's own subjects.

    /// A request table, with or without fields of its own.
    nlohmann::json NewRequest(std::string_view action) const;
    nlohmann::json NewRequest(std::string_view action, const nlohmann::json& fields) const;

    /// Either fails `pack` (no network, no readable answer, a refusal that any action may get) or
    /// hands the answer to `onAnswer`, which then owes `pack` its result.
    void Send(nlohmann::json request, const ListenPack& pack, AnswerHandler onAnswer);
    /// The same for a form that is already signed, whatever the network; `state` names it in the log.
    void httpRequestToServer(const protocol::Form& form, const std::string& state, const ListenPack& pack,
                             AnswerHandler onAnswer);
    /// Fails `pack` for a refusal that its action does not expect; `label` names the action in the log.
    void FailUnexpected(const ListenPack& pack, std::string_view label, const Answer& answer) const;
    void SendAndForget(nlohmann::json request);

    /// Tells the host the user number, once for each new one.
    void setOfferwallUID();

    const std::string& ServerUrl() const { return serverUrl_; }
    const std::string& AppKey() const { return appKey_; }
    const std::string& HashKey() const { return hashKey_; }

protected:
    Pipeline(Runtime& runtime, Records& records);

    /// The per-frame step.
    void KeepAlive(float realSeconds);
    /// Gives the uploads that are still out a bounded time, for leaving the game.
    void FinishUploads();

private:
    void SendCustom(nlohmann::json request, AnswerHandler onSuccess, CallbackOnFailed onFailed);
    void httpRequestToServer(nlohmann::json request, const ListenPack& pack, AnswerHandler onAnswer);
    TransferHandler ReaderFor(const std::string& action, const ListenPack& pack, AnswerHandler onAnswer);
    void PostAtOnce(const engine::Form& form, TransferHandler onEnd);
    bool Post(nlohmann::json request, TransferHandler onEnd);
    void addBaseData(nlohmann::json& request) const;
    std::optional<protocol::Form> createFormWithMD5(const nlohmann::json& request) const;
    void onHttpRequestReceive(const Transfer& transfer, const std::string& action, const ListenPack& pack,
                              const AnswerHandler& onAnswer);
    void RememberUserOf(const Table& payload);
    int VersionCode() const;

    Runtime& runtime_;
    Records& records_;
    UploadQueue uploads_;
    API apiVersion_ = API::Latest;
    std::string appKey_;
    std::string serverUrl_;
    std::string hashKey_;
    std::string errorCodeStamp_;
    int uidToldToHost_ = 0;
    bool isUploadSystemPing_ = true;
    float secondsSincePing_ = 0;
};

}  // namespace vintrel
