#include "vintrel/storage/file_data.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "protocol/json_text.h"
#include "vintrel/net/table.h"

namespace vintrel {
namespace {

constexpr int kFileDataVersion = 1;
/// The extra table that counts the saves, and its one field.
constexpr const char* kSaveCountKey = "saveCount";
constexpr const char* kSavesField = "saves";

/// A text as a value of the record, which must itself stay shallow enough to be read back.
nlohmann::json Nested(const std::string& text) {
    nlohmann::json value = protocol::ParseJson(text, protocol::kMaxJsonDepth - 2);
    return value.is_discarded() ? nullptr : std::move(value);
}

std::map<std::string, std::string> ReadTimers(const Table& table) {
    std::map<std::string, std::string> timers;
    if (!table.IsValid()) return timers;
    for (const auto& timer : table.Json().items()) timers[timer.key()] = table.toString(timer.key());
    return timers;
}

std::map<std::string, std::string> ReadExtraTables(const Table& table) {
    std::map<std::string, std::string> tables;
    if (!table.IsValid()) return tables;
    for (const auto& [key, value] : table.Json().items()) tables[key] = protocol::WriteJson(value);
    return tables;
}

}  // namespace

nlohmann::json FileData::toJson() const {
    nlohmann::json stored = {
        {"fileDataVersion", kFileDataVersion}, {"gameToken", gameToken}, {"gameID", gameID},
        {"gameDataVersion", gameDataVersion},  {"gameRate", gameRate},   {"timeCounters", timeCounters}};
    stored["gameData"] = Nested(gameData);
    nlohmann::json& tables = stored["appendData"] = nlohmann::json::object();
    for (const auto& [key, text] : appendData) tables[key] = Nested(text);
    return stored;
}

void FileData::toObject(const Table& stored) {
    gameToken = stored.toString("gameToken");
    gameID = stored.toString("gameID");
    gameData = protocol::WriteJson(stored["gameData"]);
    gameDataVersion = stored.toInt("gameDataVersion");
    gameRate = stored.toBool("gameRate");
    timeCounters = ReadTimers(stored.toHashtable("timeCounters"));
    appendData = ReadExtraTables(stored.toHashtable("appendData"));
}

void FileData::toObjectFromNet(const Table& record) {
    if (record.Has("fileDataVersion")) return toObject(record);
    gameToken = record.toString("game_token");
    gameID = record.toString("game_id");
    gameDataVersion = record.toInt("game_version");
    gameData = protocol::WriteJson(record["game_data"]);
    timeCounters = ReadTimers(record.toHashtable("time_counter"));
    gameRate = record.toBool("game_rate");
}

std::optional<std::int64_t> FileData::saveCount() const {
    const auto table = appendData.find(kSaveCountKey);
    if (table == appendData.end()) return std::nullopt;
    const nlohmann::json count = protocol::ParseJson(table->second);
    if (!count.is_object() || !count.contains(kSavesField)) return std::nullopt;
    const nlohmann::json& saves = count[kSavesField];
    // Fractions, texts, negative counts and counts no game could reach are damaged. JSON reads a
    // whole number from 0 up as unsigned, so none wraps into range.
    if (!saves.is_number_unsigned() || saves.get<std::uint64_t>() > std::uint64_t{kMaxSaveCount})
        return std::nullopt;
    return saves.get<std::int64_t>();
}

bool FileData::saveCountDamaged() const {
    return appendData.contains(kSaveCountKey) && !saveCount();
}

void FileData::countSave() {
    // A damaged count stays as it is found: begun again at one, it would lose to any older copy that
    // still counts, while a copy without a count is weighed by its games played, which never go back.
    // At the largest count the copy is no longer told newer by its saves, only by its games.
    if (saveCountDamaged()) return;
    setSaveCount(std::min(saveCount().value_or(0) + 1, kMaxSaveCount));
}

void FileData::takeSaveCountOf(const FileData& copy) {
    const auto count = copy.appendData.find(kSaveCountKey);
    if (count == copy.appendData.end()) {
        appendData.erase(kSaveCountKey);
    } else {
        appendData[kSaveCountKey] = count->second;
    }
}

void FileData::setSaveCount(std::optional<std::int64_t> saves) {
    if (saves) {
        appendData[kSaveCountKey] = protocol::WriteJson({{kSavesField, *saves}});
    } else {
        appendData.erase(kSaveCountKey);
    }
}

}  // namespace vintrel
