#pragma once

#include <filesystem>
#include <string>

#include "game/hub/game_config.h"
#include "host/config.h"

namespace app {

/// The configuration file's name within the configuration folder.
inline constexpr const char* kConfigurationFile = "config.json";

/// What whoever runs the game may set. The defaults need no set-up at all.
struct Configuration {
    /// A shared server's address. Without one the game runs its own.
    std::string backendUrl;
    /// Its hash key is needed for a shared server only.
    game::GameConfig game;
    host::Config host;
};

/// The defaults when there is no such file; an error that names the place when it is malformed.
Configuration ReadConfiguration(const std::filesystem::path& file);

/// Takes the hash key from POMQUILL_HASH_KEY when it is set, over the file's, so that the key of a shared
/// server need not be written down.
void TakeHashKeyFromEnvironment(Configuration& configuration);

}  // namespace app
