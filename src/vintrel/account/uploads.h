#pragma once

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "vintrel/listen_pack.h"

namespace vintrel {

class Pipeline;
class Records;
class Runtime;

/// What may go with an upload of the record. A number of -1 is left out.
struct UploadExtras {
    std::optional<std::string> userName;
    int userLevel = -1;
    int userCoin = -1;
    int userScore = -1;
    int userDiamond = -1;
    /// Further fields, read during the call. One that repeats a field above fails the upload.
    const nlohmann::json* custom = nullptr;
};

/// Adds a number to an upload's fields as decimal text, unless it is -1.
void AddUploadNumber(nlohmann::json& fields, const char* key, int value);

/// Sends the player's record and name to the backend.
class Uploads {
public:
    /// Reports nothing, and does nothing without a network.
    void UploadGameData(const UploadExtras& extras = {});
    void UploadGameData(const Listener& listener, std::string callbackOnSuccess, std::string callbackOnFailed,
                        const UploadExtras& extras = {});
    void UploadGameData(CallbackOnSuccess onSuccess, CallbackOnFailed onFailed,
                        const UploadExtras& extras = {});

    /// The success method gets no value and the failure method an `int` error code.
    void UploadUserName(const std::string& userName, const Listener& listener, std::string callbackOnSuccess,
                        std::string callbackOnFailed);

    /// Asks the backend for the name that it holds, which `GetUserName` gives once this succeeds. An answer
    /// that carries no name is a failure.
    void QueryUserName(CallbackOnSuccess onSuccess, CallbackOnFailed onFailed);

protected:
    Uploads(Runtime& runtime, Records& records, Pipeline& pipeline);

private:
    void Upload(const ListenPack& pack, const UploadExtras& extras);
    std::optional<nlohmann::json> UploadRequest(const UploadExtras& extras) const;

    Runtime& runtime_;
    Records& records_;
    Pipeline& pipeline_;
};

}  // namespace vintrel
