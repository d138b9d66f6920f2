#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

/// The packaged resources, by their names with extension, such as "Data/InGameText.json".
/// A name can never lead outside their folder.
class Resources {
public:
    explicit Resources(std::filesystem::path folder) : folder_(std::move(folder)) {}

    /// "../share/pomquill" from the running program's folder.
    static std::filesystem::path DefaultFolder();

    /// None when there is no such resource.
    std::optional<std::filesystem::path> Locate(std::string_view name) const;
    std::optional<std::string> Read(std::string_view name) const;
    /// A ContentError when it is missing or malformed.
    nlohmann::json ReadJson(std::string_view name) const;

private:
    std::filesystem::path folder_;
};

}  // namespace engine
