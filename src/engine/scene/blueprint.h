#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class Resources;

/// An object of a scene file with its templates and repeats worked out.
struct Blueprint {
    std::string file;
    nlohmann::json keys;  ///< All but its children.
    std::vector<Blueprint> children;
};

/// Reads "scenes/<name>.json".
Blueprint ReadBlueprint(const Resources& resources, std::string_view name);

}  // namespace engine
