#pragma once

#include <nlohmann/json.hpp>

#include "gateway.h"
#include "protocol/json_text.h"

namespace fuzz {

/// The real backend, except for the actions that are keys of `answers`. A text is sent as it is.
inline const vintrel::testing::Gateway& BackendAnswering(const nlohmann::json& answers) {
    static vintrel::testing::Gateway gateway;
    gateway.Release();
    for (const auto& [action, answer] : answers.get_ref<const nlohmann::json::object_t&>())
        gateway.Answer(action, answer.is_string() ? answer.get<std::string>() : protocol::WriteJson(answer));
    return gateway;
}

}  // namespace fuzz
