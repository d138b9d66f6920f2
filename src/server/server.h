#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "server/options.h"

namespace server {

/// What the clients of a server may hold of it, since anyone who knows its address can be one.
struct Limits {
    /// From the first byte of a request to the end of its head.
    std::chrono::milliseconds head = std::chrono::seconds(10);
    /// A body may take so long from the end of its head, and longer by the time that its bytes would take
    /// at the least rate: a body sent slowly is given up within seconds whatever length it declares, and
    /// one of the largest request's 1 MiB may take 35 s.
    std::chrono::milliseconds body = std::chrono::seconds(3);
    std::size_t bodyBytesPerSecond = std::size_t{32} << 10U;
    /// When the table is full, a head or body that has taken so long beyond the time that its bytes would
    /// take at the least rate goes before any other connection, whatever its address holds.
    std::chrono::milliseconds slow = std::chrono::seconds(1);
    /// How long a connection may wait for its first request, or a kept-alive one for its next; and a
    /// write for its client to take more.
    std::chrono::milliseconds idle = std::chrono::seconds(10);
    /// From the first byte of an answer to its last, however steadily its client takes it.
    std::chrono::milliseconds answer = std::chrono::minutes(10);
    /// How long a stopping server lets the answers being written finish.
    std::chrono::milliseconds grace = std::chrono::seconds(2);
    /// A connection above either number closes another of its address, or of the address that holds the
    /// most, in the order of `ConnectionTable`; when there is none, it is refused with status 503.
    int connectionsPerAddress = 64;
    /// 0 for half the process's limit of open files at the start, at most 32,768: a connection may hold a
    /// file that it downloads beside its socket.
    int connections = 0;
    /// Requests of one address that the backend holds at once; the others wait at the door, where they may
    /// be given up, as `ConnectionTable` says.
    int requestsPerAddress = 4;
    /// Requests that one address may send in a second on average, and ten times as many at once; beyond
    /// them a request is answered with status 429 and when it may come again, before the backend sees it.
    /// 0 bounds nothing, as for a server that only its own player reaches.
    int requestsPerSecond = 0;
    /// What the bodies being read may hold at once; above it, the one that holds the most is refused.
    std::size_t bodyBytes = std::size_t{64} << 20U;
};

/// For a shared server: the threads of HTTP, and those that read its database beside the one that writes.
inline constexpr int kSharedServerThreads = 4;
/// For a shared server, bounds of an address that no player reaches: a game sends about twenty requests as
/// it starts, then one every few seconds at most, and registers once. An address may start ten games at
/// once, and keep dozens playing.
inline constexpr int kSharedRequestsPerSecond = 20;
inline constexpr int kSharedRegistrationsPerMinute = 20;

/// Where a server listens. The defaults suit one that is embedded in the game.
struct Listener {
    std::string host = "127.0.0.1";
    /// 0 takes a free port.
    int port = 0;
    /// They read requests and write answers, and never wait for the database: the backend's own threads
    /// answer what needs it.
    int workerThreads = 2;
    Limits limits;
};

/// The backend behind HTTP, serving on threads of its own for as long as this object lives.
class Server {
public:
    /// Returns once requests are accepted. Throws std::runtime_error, fit to show, when it cannot start.
    explicit Server(const Options& options, const Listener& listener = {});
    /// Gives the answers being written the grace of its limits, refuses the requests half read, and waits
    /// for no idle or stalled client.
    ~Server();

    int Port() const;
    /// The base address to give a client, such as "http://127.0.0.1:40123/".
    std::string Url() const;
    /// What the request bodies being read hold now, which `Limits::bodyBytes` bounds.
    std::size_t HeldBodyBytes() const;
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
