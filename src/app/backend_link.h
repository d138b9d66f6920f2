#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/configuration.h"

namespace engine {
class Engine;
}

namespace server {
class Server;
}

namespace app {

/// The backend that a game talks to: the configured one, or else a server of its own inside this process,
/// whose database and generated hash key lie in the data folder.
class BackendLink {
public:
    /// Throws an error fit to show when the address or the key is unusable or the server cannot start.
    BackendLink(const Configuration& configuration, const engine::Engine& engine);
    ~BackendLink();

    /// Ends in "/".
    const std::string& Url() const { return url_; }
    const std::string& HashKey() const { return hashKey_; }
    bool IsEmbedded() const { return server_ != nullptr; }
    /// What the client files this backend's records under; the embedded server's port plays no part.
    std::string Name() const { return IsEmbedded() ? "" : url_; }
    /// Whether the embedded server knows an account token; none for a shared server.
    std::function<bool(const std::string& token)> OwnServerKnows() const;
    /// Gives the embedded server's one bound account to the platform user instead; false for a shared
    /// server, or unless exactly one is bound.
    bool TakeUpSoleAccount(const std::string& platformId) const;
    /// Where the embedded server's damaged database was put on starting.
    const std::optional<std::filesystem::path>& SetAsideFile() const { return setAsideFile_; }

private:
    std::optional<std::filesystem::path> setAsideFile_;
    std::string url_;
    std::string hashKey_;
    std::unique_ptr<server::Server> server_;
};

}  // namespace app
