#include "drive/backend_check.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "drive/sight.h"
#include "engine/net/web.h"
#include "protocol/action_names.h"
#include "protocol/error_texts.h"
#include "protocol/form.h"
#include "protocol/json_text.h"

namespace drive {
namespace {

constexpr engine::WebLimits kProbeLimits{.maxBytes = std::size_t{64} << 10U,
                                         .timeout = std::chrono::seconds(10)};

/// A ping, which anyone may send: the server checks its signature before anything else.
engine::Form SignedPing(const std::string& hashKey) {
    const protocol::Form form = protocol::Signed({{"action", protocol::action::kSystemPing}}, hashKey);
    return {form.begin(), form.end()};
}

/// The address of the game's requests. The server reads no version out of it.
std::string ActionsAddress(const app::Configuration& configuration) {
    std::string base = configuration.backendUrl;
    if (!base.ends_with('/')) base += '/';
    return fmt::format("{}{}/v0/", base, configuration.game.appKey);
}

engine::WebRequestPtr Answer(const std::string& url, const engine::Form& form) {
    engine::Web web;
    engine::WebRequestPtr request = web.Post(url, form, kProbeLimits);
    while (!request->done) {
        web.WaitUntilIdle(kProbeLimits.timeout);
        web.Poll();
    }
    return request;
}

}  // namespace

void CheckBackend(const app::Configuration& configuration) {
    if (configuration.backendUrl.empty()) return;
    const std::string& key = configuration.game.projectHashKey;
    // The drive reads no configuration file, so the environment is the only place for the key.
    if (key.empty()) throw Failure("a shared server needs its hash key: set POMQUILL_HASH_KEY");
    const engine::WebRequestPtr answer = Answer(ActionsAddress(configuration), SignedPing(key));
    if (answer->status == 0)
        throw Failure(fmt::format("no server answers at {}: {}", configuration.backendUrl, answer->error));
    const nlohmann::json body = protocol::ParseJson(answer->body);
    const auto payload = body.is_object() ? body.find("payload") : body.end();
    if (payload != body.end() && payload->is_object() &&
        payload->value("err_code", "") == protocol::error::kBadSignature)
        throw Failure(
            fmt::format("the server at {} refused this drive's signature: POMQUILL_HASH_KEY must "
                        "be the server's hash key",
                        configuration.backendUrl));
}

}  // namespace drive
