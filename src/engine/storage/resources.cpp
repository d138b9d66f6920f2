/*
 * Finds packaged files below one folder and hands them out as paths, text or JSON. Every read goes
 * through Locate, which turns down an unfit name before it asks the disk.
 */
#include "engine/storage/resources.h"

#include <algorithm>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/core/errors.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

bool StaysInside(const fs::path& name) {
    // Joining an absolute name would discard the folder, and a null byte would end the path early
    // in a system call. Whole components are compared, so "a..b" passes and "a/../b" does not.
    return name.is_relative() && name.native().find('\0') == std::string::npos &&
           std::find(name.begin(), name.end(), "..") == name.end();
}

}  // namespace

fs::path Resources::DefaultFolder() {
    // The first parent drops the program's name, the second its folder: /opt/x/bin/game gives
    // /opt/x/share/pomquill.
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "pomquill";
}

std::optional<fs::path> Resources::Locate(std::string_view name) const {
    if (!StaysInside(name)) return std::nullopt;
    fs::path file = folder_ / name;
    std::error_code error;
    if (!fs::is_regular_file(file, error)) return std::nullopt;
    return file;
}

std::optional<std::string> Resources::Read(std::string_view name) const {
    const auto file = Locate(name);
    return file ? ReadFile(*file) : std::nullopt;
}

nlohmann::json Resources::ReadJson(std::string_view name) const {
    const auto text = Read(name);
    if (!text) throw ContentError(fmt::format("{}: no such resource in {}", name, folder_.string()));
    try {
        return nlohmann::json::parse(*text);
    } catch (const nlohmann::json::exception& error) {
        throw ContentError(fmt::format("{}: {}", name, error.what()));
    }
}

}  // namespace engine
