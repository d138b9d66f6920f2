#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace pack {

using Path = std::filesystem::path;

/// A fault in the content, reported with the file that holds it.
class ContentError : public std::runtime_error {
public:
    ContentError(const Path& file, std::string_view problem);
};

std::string ReadFile(const Path& file);

/// The file's top-level object, or an empty one when there is no such file.
nlohmann::json ReadOptionalJson(const Path& file);

/// Leaves a file that already holds these bytes untouched.
void WriteIfChanged(const Path& file, std::string_view bytes);

/// A folder's entries in name order; none when the folder does not exist.
std::vector<Path> SortedEntries(const Path& folder);

}  // namespace pack
