#include "pack/files.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace pack {

ContentError::ContentError(const Path& file, std::string_view problem)
    : std::runtime_error(fmt::format("{}: {}", file.string(), problem)) {}

std::string ReadFile(const Path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw ContentError(file, "cannot be read");
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

nlohmann::json ReadOptionalJson(const Path& file) {
    if (!exists(file)) return nlohmann::json::object();
    try {
        return nlohmann::json::parse(ReadFile(file)).get<nlohmann::json::object_t>();
    } catch (const nlohmann::json::exception& error) {
        throw ContentError(file, error.what());
    }
}

void WriteIfChanged(const Path& file, std::string_view bytes) {
    if (exists(file) && ReadFile(file) == bytes) return;
    create_directories(absolute(file).parent_path());
    std::ofstream stream(file, std::ios::binary);
    if (!(stream << bytes << std::flush)) throw ContentError(file, "cannot be written");
}

std::vector<Path> SortedEntries(const Path& folder) {
    if (!is_directory(folder)) return {};
    std::vector<Path> entries(std::filesystem::directory_iterator(folder), {});
    std::ranges::sort(entries);
    return entries;
}

}  // namespace pack
