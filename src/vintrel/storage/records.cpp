/*
 * Holds the account record and the smaller system record (uid and name) in memory, and writes the
 * whole record back to the settings after a change. Changes to `gameFile_` end in `saveFile`,
 * those to `uid_` and `userName_` in `saveSystem`. Each backend has its own pair of keys, set at
 * construction. Before a record is set aside or an unreadable one replaced, `KeepCopy` must have
 * secured it as a file in the data folder.
 */
#include "vintrel/storage/records.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/engine.h"
#include "engine/storage/files.h"
#include "engine/storage/settings.h"
#include "protocol/json_text.h"
#include "vintrel/bundles/asset_bundles.h"
#include "vintrel/net/log_text.h"
#include "vintrel/net/table.h"
#include "vintrel/runtime.h"
#include "vintrel/storage/backend_keys.h"
#include "vintrel/storage/binary_object.h"
#include "vintrel/storage/kept_copies.h"
#include "vintrel/storage/stored_forms.h"

namespace vintrel {
namespace {

/// Begins the settings key of the account record and of the system record, of every backend.
constexpr std::string_view kRecordKeyStart = "Brisvane";

}  // namespace

Records::Records(Runtime& runtime)
    : runtime_(runtime),
      engine_(runtime.GetEngine()),
      fileKey_(KeyFor(runtime, kRecordKeyStart)),
      systemKey_(KeyFor(runtime, std::string(kRecordKeyStart) + "System")) {
    // The order matters: `ForgetLostAccount` judges the token that `loadFile` reads and resets the
    // uid that `loadSystem` reads.
    loadFile();
    loadSystem();
    ForgetLostAccount();
}

void Records::SaveGameData(std::string gameDataStr) {
    gameFile_.gameData = std::move(gameDataStr);
    // The count must rise with each game saved, as it tells which of two copies is newer.
    gameFile_.countSave();
    saveFile();
}

// Takes over the other copy's game, version and save count, but keeps this record's token, id,
// timers and extra tables. The count is adopted rather than raised, so the result weighs the same
// as its source by saves.
void Records::TakeGame(const FileData& copy) {
    gameFile_.gameData = copy.gameData;
    gameFile_.gameDataVersion = copy.gameDataVersion;
    gameFile_.takeSaveCountOf(copy);
    saveFile();
}

void Records::SetGameDataVersion(int version) {
    gameFile_.gameDataVersion = version;
    saveFile();
}

std::string Records::GetUploadData() const {
    return protocol::WriteJson(gameFile_.toJson());
}

void Records::AddAppendData(const std::string& key, const nlohmann::json& dataTable) {
    if (!dataTable.is_object()) return;
    gameFile_.appendData[key] = protocol::WriteJson(dataTable);
    saveFile();
}

// A missing, unreadable or non-object table reads as an empty object, so callers can look up
// fields without checking the type.
nlohmann::json Records::GetAppendData(const std::string& key) const {
    const auto entry = gameFile_.appendData.find(key);
    nlohmann::json table = entry == gameFile_.appendData.end() ? nullptr : protocol::ParseJson(entry->second);
    return table.is_object() ? table : nlohmann::json::object();
}

void Records::RatingApp() {
    gameFile_.gameRate = true;
    saveFile();
}

void Records::ScheduleTimer(const std::string& key, double timeOffset) {
    gameFile_.timeCounters[key] = TimerText(engine_.GetClock().Now(), timeOffset);
    saveFile();
}

// Gives -1 both for a timer that was never set and for one whose stored text cannot be read.
double Records::GetTimerInterval(const std::string& key) const {
    const auto timer = gameFile_.timeCounters.find(key);
    if (timer == gameFile_.timeCounters.end()) return -1;
    return SecondsSince(timer->second, engine_.GetClock().Now()).value_or(-1);
}

std::string Records::RandomString32() {
    constexpr std::string_view kAlphabet = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string text(32, ' ');
    for (char& c : text) c = kAlphabet[engine_.GetRandom().Range(0, static_cast<int>(kAlphabet.size()))];
    return text;
}

bool Records::IsRecordKey(std::string_view key) {
    return key.starts_with(kRecordKeyStart);
}

std::string Records::BackendKey(const std::string& key) const {
    return KeyFor(runtime_, key);
}

// Changes the settings only. `gameFile_`, `uid_` and `userName_` keep their values, and a later
// save writes them out again.
void Records::ClearRecordData() {
    engine::Settings& settings = engine_.GetSettings();
    settings.Together([&] {
        settings.DeleteKey(KeyFor(runtime_, kBundleListKey));
        settings.DeleteKey(KeyFor(runtime_, kHasBundlesKey));
        settings.DeleteKey(systemKey_);
        // An empty record is written instead of deleting the key, because `loadFile` takes a
        // missing key as the sign to convert the old file.
        settings.SetString(fileKey_, protocol::WriteJson(FileData{}.toJson()));
    });
}

void Records::ChangeGameFile(const std::function<void(FileData&)>& change) {
    change(gameFile_);
    saveFile();
}

// An argument without a value leaves the remembered one as it is.
void Records::RememberUser(std::optional<int> uid, std::optional<std::string> userName) {
    if (uid) uid_ = *uid;
    if (userName) userName_ = std::move(userName);
    saveSystem();
}

std::optional<std::filesystem::path> Records::KeepCopyOfRecord() const {
    return KeepCopy(GetUploadData());
}

bool Records::KeepServerCopy(const FileData& server) const {
    // The name must be among those that `CopyKeptAlready` looks for, or the same copy would be
    // kept again each time.
    return KeepCopy(protocol::WriteJson(server.toJson()), "server-copy.json").has_value();
}

bool Records::SetRecordAside() {
    // Nothing is reset until the copy exists; on failure both records stay untouched.
    if (!KeepCopyOfRecord()) return false;
    gameFile_ = {};
    uid_ = 0;
    userName_.reset();
    mustRefillBackend_ = accountLost_ = false;
    saveFile();
    saveSystem();
    return true;
}

std::optional<std::filesystem::path> Records::KeepCopy(std::string_view text, const char* name) const {
    const std::filesystem::path& folder = engine_.GetFolders().data;
    // Looking first avoids piling up files with the account's secrets; an existing copy counts as
    // success.
    if (auto kept = CopyKeptAlready(folder, text)) {
        engine_.GetLog().Warning(fmt::format("A copy of the record is kept already in {}", kept->string()));
        return kept;
    }
    const std::filesystem::path file = engine::UnusedPath(folder / name);
    const bool kept = engine::WriteFile(file, text);
    engine_.GetLog().Warning(fmt::format("A copy of the record {} {}",
                                         kept ? "is kept in" : "could not be written to", file.string()));
    // Without a value the record is in no file, and callers must not discard it.
    return kept ? std::optional(file) : std::nullopt;
}

void Records::loadFile() {
    engine::Settings& settings = engine_.GetSettings();
    // Conversion fills the same key that the next line reads, so a converted record loads in this
    // very call.
    if (!settings.HasKey(fileKey_)) ConvertOldFile();
    if (const std::string text = settings.GetString(fileKey_); !text.empty()) {
        if (const Table stored(text, runtime_); stored.IsValid()) {
            gameFile_.toObject(stored);
        } else if (KeepCopy(text)) {
            // Reached only once the unreadable text is in a file; `saveFile` then overwrites it
            // with the record in memory. If no copy could be made, the stored text is left alone
            // here.
            recordSetAside_ = true;
            saveFile();
        }
    }
    runtime_.DebugLog("loadFile " + LogText(gameFile_.toJson()));
}

void Records::ForgetLostAccount() {
    const auto& knows = runtime_.GetSetup().ownBackendKnows;
    // `knows` may be unset, in which case no account is ever judged lost.
    if (knows && !gameFile_.gameToken.empty() && !knows(gameFile_.gameToken)) {
        runtime_.DebugLog("The backend has lost the account of this record");
        accountLost_ = true;
        // Only the ties to the account go; the game stays in the record, so the check below can
        // ask for a refill.
        gameFile_.gameToken.clear();
        gameFile_.gameID.clear();
        uid_ = 0;
        saveFile();
        saveSystem();
    }
    // True for any record with a game but no token, lost account or not. A record still at the
    // default "{}" has nothing to refill with.
    mustRefillBackend_ = gameFile_.gameToken.empty() && gameFile_.gameData != FileData{}.gameData;
}

std::filesystem::path Records::getFilePath() const {
    return engine_.GetFolders().data / kRecordKeyStart;
}

void Records::ConvertOldFile() const {
    const std::filesystem::path file = getFilePath();
    std::error_code ignored;
    if (!std::filesystem::exists(file, ignored)) return;
    try {
        const auto bytes = engine::ReadFile(file, kMaxBinaryObjectBytes);
        if (!bytes) throw std::runtime_error("the file is unreadable or too large");
        if (!engine_.GetSettings().SetString(fileKey_, protocol::WriteJson(ReadOldRecord(*bytes)))) {
            throw std::runtime_error("the settings store cannot be written");
        }
        // Removed only after the settings took the record, so a failed write never costs the only
        // copy.
        std::filesystem::remove(file, ignored);
    } catch (const std::runtime_error& error) {
        // The old file stays, and is tried again at a later start only while `fileKey_` is still
        // absent.
        runtime_.DebugLog(std::string("loadFile and generate structure errer = ") + error.what());
    }
}

void Records::saveFile() const {
    const nlohmann::json stored = gameFile_.toJson();
    runtime_.DebugLog("saveFile " + LogText(stored));
    engine_.GetSettings().SetString(fileKey_, protocol::WriteJson(stored));
}

void Records::loadSystem() {
    const Table stored(UnicodeToString(engine_.GetSettings().GetString(systemKey_)), runtime_);
    uid_ = stored.toInt("game_uid");
    if (stored.Has("user_name")) userName_ = stored.toString("user_name");
    runtime_.DebugLog(fmt::format("loadSystem uid = {}, name = {}", uid_, userName_.value_or("")));
}

void Records::saveSystem() const {
    // An unset name is stored as an empty text, because the record has no separate mark for it.
    const nlohmann::json stored = {{"game_uid", uid_}, {"user_name", userName_.value_or("")}};
    runtime_.DebugLog("saveSystem " + LogText(stored));
    // `loadSystem` undoes this conversion, so the two must change together.
    engine_.GetSettings().SetString(systemKey_, StringToUnicode(protocol::WriteJson(stored)));
}

}  // namespace vintrel
