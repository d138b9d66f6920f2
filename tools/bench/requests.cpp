/*
 * Builds the texts that the benchmarks send: a save, the signed form that can carry it, and the
 * raw HTTP request around that form.
 */
#include "requests.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "protocol/digest.h"
#include "protocol/form.h"

namespace bench {

std::string SignedBody(const char* action, const std::string& token, const std::string& payload) {
    protocol::Form form{{"action", action}, {"token", token}, {"version", "7"}};
    // Added before signing, so that the form is complete when Signed gets it.
    if (!payload.empty()) form["payload"] = payload;
    return protocol::EncodeForm(protocol::Signed(form, kHashKey));
}

std::string WholeRequest(const std::string& body, bool keep) {
    // HTTP/1.1 keeps a connection by default, so only closing needs a header.
    return fmt::format("POST {} HTTP/1.1\r\nHost: a\r\n{}Content-Type: {}\r\nContent-Length: {}\r\n\r\n{}",
                       kPath, keep ? "" : "Connection: close\r\n", protocol::kFormContentType, body.size(),
                       body);
}

std::string SavePayload(int round) {
    // The save travels as JSON text inside the outer JSON, with the same coins in both: 1030 for
    // round 3.
    const nlohmann::json record{{"coins", 1000 + round * 10}, {"history", std::string(4000, 'h')}};
    return nlohmann::json{{"data", record.dump()},
                          {"coin", 1000 + round * 10},
                          {"score", round},
                          {"play_count", round},
                          {"title", 0}}
        .dump();
}

}  // namespace bench
