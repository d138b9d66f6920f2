#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

#include "server/options.h"

namespace server {

/// What the clients of a server may hold of it, since anyone who knows its address can be one.
struct Limits {
    /// From the first byte of a request to the end of its head, and to the end of its body.
    std::chrono::milliseconds head = std::chrono::seconds(10);
    std::chrono::milliseconds request = std::chrono::seconds(60);
    /// How long a connection may wait for its first request, or a kept-alive one for its next; and a
    /// write for its client to take more.
    std::chrono::milliseconds idle = std::chrono::seconds(10);
    /// A connection above either number gives up the oldest of its address, or of all, that is not being
    /// answered.
    int connectionsPerAddress = 64;
    int connections = 512;
};

/// For a shared server. Requests wait for the database one at a time, so more threads only contend for it.
inline constexpr int kSharedServerThreads = 4;

/// Where a server listens. The defaults suit one that is embedded in the game.
struct Listener {
    std::string host = "127.0.0.1";
    /// 0 takes a free port.
    int port = 0;
    /// They read, answer and write; a request that waits for the database holds one.
    int workerThreads = 2;
    Limits limits;
};

/// The backend behind HTTP, serving on threads of its own for as long as this object lives.
class Server {
public:
    /// Returns once requests are accepted. Throws std::runtime_error, fit to show, when it cannot start.
    explicit Server(const Options& options, const Listener& listener = {});
    /// Finishes the requests being answered, refuses those half read, and waits for no idle or stalled
    /// client.
    ~Server();

    int Port() const;
    /// The base address to give a client, such as "http://127.0.0.1:40123/".
    std::string Url() const;
    /// Whether the token opens an account on this server; true when its database cannot tell.
    bool KnowsToken(std::string_view token) const;
    /// Binds the one account that a platform user is bound to to another user instead. False, and
    /// nothing changed, unless exactly one is bound and the other user to none.
    bool TakeUpSoleAccount(std::string_view platformId) const;

private:
    class Http;
    std::unique_ptr<Http> http_;
};

}  // namespace server
