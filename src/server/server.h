#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "server/options.h"

namespace server {

/// Where a server listens. The defaults suit one that is embedded in the game.
struct Listener {
    std::string host = "127.0.0.1";
    /// 0 takes a free port.
    int port = 0;
    int workerThreads = 2;
};

/// The backend behind HTTP, serving on threads of its own for as long as this object lives.
class Server {
public:
    /// Returns once requests are accepted. Throws std::runtime_error, fit to show, when it cannot start.
    explicit Server(const Options& options, const Listener& listener = {});
    /// Finishes the requests being handled, and waits for no idle or stalled client.
    ~Server();

    int Port() const;
    /// The base address to give a client, such as "http://127.0.0.1:40123/".
    std::string Url() const;
    /// Whether the token opens an account on this server.
    bool KnowsToken(std::string_view token) const;
    /// Binds the one account that a platform user is bound to to another user instead. False, and
    /// nothing changed, unless exactly one is bound and the other user to none.
    bool TakeUpSoleAccount(std::string_view platformId) const;

private:
    class Http;
    std::unique_ptr<Http> http_;
};

}  // namespace server
