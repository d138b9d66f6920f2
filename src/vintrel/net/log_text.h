#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace vintrel {

/// A request, answer or record as it may be logged: of bounded length, and without the account
/// token, the platform id or the texts that hold them. `key` names the field that `value` is from.
std::string LogText(const nlohmann::json& value, std::string_view key = {});

}  // namespace vintrel
