/*
 * Settles the device and player ids at construction from two copies, the settings store and a JSON
 * file, and makes new ones where both are empty. The constructor reads both copies, sets the flags
 * that say what it found, chooses the ids, and then brings the copies into line. When the store
 * holds a different player, the file wins and the store stays untouched until StoreIds() is
 * called. SignIn() later hands the player id to the game.
 */
#include "host/services/identity.h"

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include "engine/engine.h"
#include "engine/storage/files.h"
#include "engine/storage/settings.h"
#include "protocol/digest.h"
#include "protocol/json_text.h"

namespace host {
namespace {

constexpr std::size_t kIdBytes = 16;
constexpr const char* kDeviceKey = "host.deviceId";
constexpr const char* kPlayerKey = "host.playerId";

/// The ids that the file beside the settings store keeps; empty where it has none.
std::pair<std::string, std::string> ReadIdFile(const std::filesystem::path& file) {
    const nlohmann::json ids = protocol::ParseJson(engine::ReadFile(file).value_or(""));
    if (!ids.is_object()) return {};
    // A key that is absent or not a string counts as empty, since get<std::string>() would throw
    // on another type.
    const auto text = [&ids](const char* key) {
        const auto found = ids.find(key);
        return found != ids.end() && found->is_string() ? found->get<std::string>() : std::string();
    };
    return {text(kDeviceKey), text(kPlayerKey)};
}

/// The stored id, else the kept one, else a new one.
std::string Choose(const std::string& stored, const std::string& kept) {
    if (!stored.empty()) return stored;
    return kept.empty() ? protocol::RandomHex(kIdBytes) : kept;
}

}  // namespace

Identity::Identity(Desk& desk) : desk_(desk) {
    engine::Settings& settings = desk.engine.GetSettings();
    const std::filesystem::path file = desk.engine.GetFolders().data / kIdFile;
    const auto [keptDevice, keptPlayer] = ReadIdFile(file);
    // The player id alone decides whether the store counts as lost; a missing device id is filled
    // in quietly.
    const bool storeLost = settings.GetString(kPlayerKey).empty();
    foundAgain_ = storeLost && !keptPlayer.empty();
    madeAnew_ = storeLost && keptPlayer.empty();
    std::error_code missing;
    lost_ = madeAnew_ && std::filesystem::exists(file, missing);
    // The file is written only from the store, so ids of its own are the installation's, and the store's
    // came from elsewhere.
    const std::string storedPlayer = settings.GetString(kPlayerKey);
    // Both must be present and differ: "a" in the store and "b" in the file is another store, but
    // an empty store with "b" is one found again.
    ofAnotherStore_ = !storedPlayer.empty() && !keptPlayer.empty() && storedPlayer != keptPlayer;
    if (ofAnotherStore_) {
        deviceId_ = Choose(keptDevice, settings.GetString(kDeviceKey));
        playerId_ = keptPlayer;
    } else {
        deviceId_ = Choose(settings.GetString(kDeviceKey), keptDevice);
        playerId_ = Choose(storedPlayer, keptPlayer);
    }
    if (!ofAnotherStore_) StoreIds();
    // An ordinary start finds both ids equal and does not rewrite the file.
    if (keptDevice != deviceId_ || keptPlayer != playerId_) {
        const nlohmann::json ids = {{kDeviceKey, deviceId_}, {kPlayerKey, playerId_}};
        if (!engine::WriteFile(file, protocol::WriteJson(ids)))
            spdlog::warn("Could not write {}", file.string());
    }
}

void Identity::StoreIds() {
    engine::Settings& settings = desk_.engine.GetSettings();
    settings.Together([&] {
        settings.SetString(kDeviceKey, deviceId_);
        settings.SetString(kPlayerKey, playerId_);
    });
}

void Identity::SignIn(const vintrel::HostReply& success, const vintrel::HostReply& failure) {
    // A refusal also ends an earlier sign-in.
    signedIn_ = !desk_.outbox.conduct.failing;
    if (!signedIn_) {
        desk_.outbox.Post(failure, "refused");
        return;
    }
    std::string name = desk_.config.playerName;
    // Commas separate the reply's fields, so "Ann, B" is sent as "Ann B".
    std::erase(name, ',');
    desk_.outbox.Post(success, playerId_ + "," + name + ",");
}

}  // namespace host
