/*
 * Settles, once and in the constructor, which backend the game uses. A configured address is
 * checked and taken with its hash key; otherwise a server is started in this process and asked for
 * its own address. Afterwards the other methods go by whether `server_` is set.
 */
#include "app/backend_link.h"

#include <spdlog/spdlog.h>

#include "engine/core/clock.h"
#include "engine/core/errors.h"
#include "engine/engine.h"
#include "engine/storage/files.h"
#include "protocol/digest.h"
#include "server/server.h"

namespace app {
namespace {

constexpr size_t kHashKeyBytes = 16;

/// The key only has to be the same at both ends within one run, so a lost one is simply made anew.
std::string OwnHashKey(const std::filesystem::path& file) {
    std::string key = engine::ReadFile(file).value_or("");
    // Only the length is checked: 16 bytes are 32 hex digits. Any other length, such as the 0 of
    // an unreadable file, leads to a new key.
    if (key.size() == 2 * kHashKeyBytes) return key;

    key = protocol::RandomHex(kHashKeyBytes);
    // A failed write does not stop the start: the key still serves this run.
    if (!engine::WriteFile(file, key)) spdlog::warn("Could not write {}", file.string());
    return key;
}

std::string BaseAddress(const std::string& url) {
    if (!url.starts_with("http://") && !url.starts_with("https://"))
        throw engine::StartUpError("The backend's address must begin with http:// or https://.");
    return url.ends_with('/') ? url : url + '/';
}

}  // namespace

BackendLink::BackendLink(const Configuration& configuration, const engine::Engine& engine) {
    const engine::Folders& folders = engine.GetFolders();
    if (!configuration.backendUrl.empty()) {
        url_ = BaseAddress(configuration.backendUrl);
        hashKey_ = configuration.game.projectHashKey;
        if (hashKey_.empty())
            throw engine::StartUpError(
                "A shared server needs its hash key: set POMQUILL_HASH_KEY, or \"hashKey\" in " +
                (folders.config / kConfigurationFile).string() + ".");
        // `server_` stays null here, which is what marks the backend as shared.
        return;
    }

    hashKey_ = OwnHashKey(folders.data / "server.key");
    const std::filesystem::path database = folders.data / "server.db";
    // The callback may run while the server is still being constructed. `setAsideFile_` is
    // declared before `server_`, so it already exists by then. The clock is held by reference and
    // must outlive the server.
    server_ = std::make_unique<server::Server>(server::Options{
        .database = database,
        .onSetAside =
            [this](const std::filesystem::path& aside) {
                spdlog::warn("The damaged server database is kept as {}", aside.string());
                setAsideFile_ = aside;
            },
        .hashKey = hashKey_,
        .appKey = configuration.game.appKey,
        .clock = [&clock = engine.GetClock()] { return clock.Now(); },
        .reportTrouble = [](const std::string& trouble) { spdlog::warn("Server: {}", trouble); },
    });
    url_ = server_->Url();
}

// Defined here because `unique_ptr` needs the complete `server::Server` to delete it.
BackendLink::~BackendLink() = default;

bool BackendLink::TakeUpSoleAccount(const std::string& platformId) const {
    return server_ && server_->TakeUpSoleAccount(platformId);
}

std::function<bool(const std::string& token)> BackendLink::OwnServerKnows() const {
    if (!server_) return {};
    // The function refers to the server, so it must not be called once this link is gone.
    return [&server = *server_](const std::string& token) { return server.KnowsToken(token); };
}

}  // namespace app
