#include "vintrel/net/log_text.h"

#include <algorithm>
#include <array>

#include <nlohmann/json.hpp>

#include "protocol/json_text.h"
#include "vintrel/text.h"

namespace vintrel {
namespace {

constexpr std::size_t kMaxLogBytes = 1000;
constexpr char kHidden[] = "***";

/// The secrets by all their names, and the save, which would drown everything else.
constexpr std::array<std::string_view, 7> kHiddenKeys{"token",   "gameToken", "game_token", "gameID",
                                                      "game_id", "gameData",  "game_data"};
/// As texts these carry the platform id or a whole record; as numbers and tables they are harmless.
constexpr std::array<std::string_view, 3> kHiddenTextKeys{"value", "data", "payload"};

bool IsHidden(const nlohmann::json& value, std::string_view key) {
    return std::ranges::count(kHiddenKeys, key) > 0 ||
           (value.is_string() && std::ranges::count(kHiddenTextKeys, key) > 0);
}

nlohmann::json WithoutSecrets(const nlohmann::json& value, std::string_view key) {
    if (IsHidden(value, key)) return kHidden;
    if (!value.is_structured()) return value;
    nlohmann::json copy(value.type());
    if (value.is_array()) {
        for (const auto& element : value) copy.push_back(WithoutSecrets(element, key));
    } else {
        for (const auto& [name, member] : value.items()) copy[name] = WithoutSecrets(member, name);
    }
    return copy;
}

}  // namespace

std::string LogText(const nlohmann::json& value, std::string_view key) {
    return Shortened(protocol::WriteJson(WithoutSecrets(value, key)), kMaxLogBytes);
}

}  // namespace vintrel
