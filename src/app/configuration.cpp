/*
 * Builds the configuration in layers: the defaults, then what the JSON file sets, then the hash
 * key from the environment. The last step is a separate function, so the caller has to run it
 * after the file is read for the environment to win.
 */
#include "app/configuration.h"

#include <cstdlib>

#include <nlohmann/json.hpp>

#include "engine/core/data.h"
#include "engine/core/errors.h"
#include "engine/storage/files.h"
#include "protocol/json_text.h"

namespace app {
namespace {

void ReadText(const engine::Data& table, std::string_view key, std::string& field) {
    // An absent key leaves the field at its default.
    if (const auto value = table.Find(key)) field = value->Text();
}

void ReadAchievements(const engine::Data& list, game::GameConfig& game) {
    const std::vector<engine::Data> ids = list.Items();
    // The count must match before the copy, because `transform` writes into the fixed array
    // without checking its end.
    if (ids.size() != game.achievements.size()) list.Fail("there must be eight ids");
    std::ranges::transform(ids, game.achievements.begin(), &engine::Data::Text);
}

}  // namespace

Configuration ReadConfiguration(const std::filesystem::path& file) {
    Configuration configuration;
    // The overload with an error code does not throw; a path that cannot be examined counts as
    // missing and gives the defaults too.
    if (std::error_code ignored; !std::filesystem::exists(file, ignored)) return configuration;

    const nlohmann::json json = protocol::ParseJson(engine::ReadFile(file).value_or(""));
    if (!json.is_object()) throw engine::StartUpError(file.string() + " cannot be read as a JSON object.");

    const engine::Data table(json, file.string());
    // A new setting has to be named here as well as read below.
    table.AllowKeys({"backend", "hashKey", "appKey", "productPrefix", "leaderboard", "achievements",
                     "defaultPhotoUrl", "host"});
    game::GameConfig& game = configuration.game;
    ReadText(table, "backend", configuration.backendUrl);
    ReadText(table, "hashKey", game.projectHashKey);
    ReadText(table, "appKey", game.appKey);
    ReadText(table, "productPrefix", game.productPrefix);
    ReadText(table, "leaderboard", game.leaderboard);
    ReadText(table, "defaultPhotoUrl", game.defaultPhotoUrl);
    if (const auto ids = table.Find("achievements")) ReadAchievements(*ids, game);
    if (const auto host = table.Find("host")) configuration.host = host::Config::Read(*host);
    return configuration;
}

void TakeHashKeyFromEnvironment(Configuration& configuration) {
    // A variable that is set but empty leaves the file's key in place.
    if (const char* key = std::getenv("POMQUILL_HASH_KEY"); key && *key)
        configuration.game.projectHashKey = key;
}

}  // namespace app
