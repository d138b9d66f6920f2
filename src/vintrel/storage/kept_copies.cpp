#include "vintrel/storage/kept_copies.h"

#include <algorithm>
#include <array>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/storage/files.h"
#include "protocol/json_text.h"

namespace vintrel {
namespace {

namespace fs = std::filesystem;

/// The names under which copies of the record are kept, each followed by "-2", "-3"… for the next.
constexpr std::array kCopyNames = {"record-copy", "server-copy"};

bool IsCopyName(const fs::path& file) {
    const std::string stem = file.stem().string();
    return file.extension() == ".json" && std::ranges::any_of(kCopyNames, [&stem](std::string_view name) {
               return stem == name || (stem.starts_with(name) && stem[name.size()] == '-');
           });
}

/// Bringing a copy back takes its game and that game's version alone, and a copy of one account is never
/// the same as another's. The rest may differ between two copies of one game harmlessly: the order of the
/// keys, the count of saves that a background save raises, the timers and the extra tables.
bool SameGame(const nlohmann::json& one, const nlohmann::json& other) {
    constexpr std::array kTelling = {"gameData", "gameDataVersion", "gameToken", "gameID"};
    return std::ranges::all_of(kTelling, [&](const char* key) {
        return one.contains(key) && other.contains(key) && one[key] == other[key];
    });
}

}  // namespace

std::optional<fs::path> CopyKeptAlready(const fs::path& folder, std::string_view text) {
    const nlohmann::json record = protocol::ParseJson(text);
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        if (!IsCopyName(entry->path())) continue;
        const auto kept = engine::ReadFile(entry->path());
        if (!kept) continue;
        // A text that is no record is the same only as itself.
        if (*kept == text) return entry->path();
        if (record.is_object() && SameGame(record, protocol::ParseJson(*kept))) return entry->path();
    }
    return std::nullopt;
}

}  // namespace vintrel
