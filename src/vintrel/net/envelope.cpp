#include "vintrel/net/envelope.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/engine.h"
#include "protocol/error_texts.h"
#include "protocol/json_text.h"
#include "vintrel/net/log_text.h"
#include "vintrel/runtime.h"
#include "vintrel/text.h"

namespace vintrel {
namespace {

/// An error text may be shown to the player.
constexpr std::size_t kMaxErrorTextBytes = 64;

std::string_view JsonTextOf(std::string_view body) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    for (body = Trimmed(body); body.starts_with(kByteOrderMark);) body.remove_prefix(kByteOrderMark.size());
    return body;
}

/// Either layout is read, whichever was expected.
Table PayloadOf(const Runtime& runtime, API version, const Table& root) {
    engine::Log& log = runtime.GetEngine().GetLog();
    if (root.Has("payload")) {
        if (version == API::V1) {
            log.Warning("Vintrel.APIVersion is incorrect, it suggest to set to more than or equal to V2");
        }
        return root.toHashtable("payload");
    }
    if (version != API::V1) {
        log.Warning("Vintrel.APIVersion is incorrect, it may caused some problem, please set it to V1");
    }
    return root;
}

std::string ErrorTextOf(const Table& root, const Table& payload) {
    const Table& holder = payload.Has("err_code") ? payload : root;
    if (!holder.Has("err_code")) return "NoErrorCode";
    return Shortened(holder.toString("err_code"), kMaxErrorTextBytes);
}

}  // namespace

std::optional<Answer> parseRequestWithJson(const Runtime& runtime, API version, std::string_view action,
                                           const engine::WebRequest& response) {
    const std::string_view text = JsonTextOf(response.body);
    nlohmann::json json = protocol::ParseJson(text);
    if (!json.is_object()) {
        // Secrets cannot be picked out of a text that does not parse, so none of it is logged.
        runtime.DebugLog(fmt::format("{} answered {} bytes", action, text.size()));
        runtime.DebugLog(text.empty() ? "Json parse failed, jsonStr is null or empty"
                                      : "Json parse failed, root is null");
        return std::nullopt;
    }
    runtime.DebugLog(fmt::format("{} answered {}", action, LogText(json)));

    const Table root(std::move(json), runtime);
    const Table payload = PayloadOf(runtime, version, root);
    if (!root.Has("result")) {
        runtime.DebugLog("root has no result key!! That's IMPASSABLE!!");
        return std::nullopt;
    }
    const bool ok = root.toBool("result");
    return Answer{ok, ok ? "" : ErrorTextOf(root, payload), payload, response};
}

std::optional<ErrorCode> CommonErrorCode(std::string_view errorText) {
    namespace error = protocol::error;
    if (errorText == error::kBadSignature || errorText == error::kBadRequest) return ERROR_CODE_IRREGULAR;
    if (errorText == error::kOldVersion) return ERROR_CODE_OLDER_VERSION;
    if (errorText == error::kUnknownAccount) return ERROR_CODE_ACCOUNT_FAILED;
    if (errorText == error::kMaintaining) return ERROR_CODE_MAINTAINING;
    return std::nullopt;
}

}  // namespace vintrel
