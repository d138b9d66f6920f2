#include "server/server.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <fmt/core.h>

#include "server/backend.h"
#include "server/http/connection.h"
#include "server/http/routes.h"

namespace server {
namespace {

namespace asio = boost::asio;
using asio::ip::tcp;
using boost::beast::error_code;

/// How long accepting pauses after a failure that is expected under load, and after any other.
constexpr auto kShortPause = std::chrono::milliseconds(50);
constexpr auto kLongPause = std::chrono::seconds(1);
/// Connections accepted in one go, when that many are waiting.
constexpr int kAcceptsAtOnce = 64;
/// An address may send this many seconds' worth of its bound of requests at once.
constexpr int kRequestBurstSeconds = 10;

/// A thread and the connections that it alone serves, which therefore need no locks between their steps.
struct Context {
    asio::io_context context{1};
    /// Keeps the thread waiting for connections until the server stops.
    asio::executor_work_guard<asio::io_context::executor_type> idle = asio::make_work_guard(context);
    Later later{context.get_executor()};
    std::thread thread;
};

}  // namespace

class Server::Http {
public:
    Http(const Options& options, const Listener& listener)
        : site_{options.appKey, options.bundleFolder},
          requests_(listener.limits.requestsPerSecond * kRequestBurstSeconds,
                    std::chrono::seconds(kRequestBurstSeconds)),
          backend_(options),
          venue_(
              listener.limits,
              [this](const HttpRequest& request, std::uint64_t arrival, const Peer& peer,
                     const Reply& reply) {
                  Answer(backend_, site_, requests_, request, arrival, peer, reply);
              },
              options.reportTrouble),
          contexts_(std::max(listener.workerThreads, 1)),
          acceptor_(contexts_.front().context),
          pause_(acceptor_.get_executor()) {
        std::error_code error;
        if (!site_.bundleFolder.empty() && !std::filesystem::is_directory(site_.bundleFolder, error))
            throw std::runtime_error(fmt::format("{} is not a folder", site_.bundleFolder.string()));
        Bind(listener);
        Accept();
        for (Context& context : contexts_) context.thread = std::thread([this, &context] { Work(context); });
    }

    ~Http() {
        venue_.stopping = true;
        asio::post(acceptor_.get_executor(), [this] {
            error_code ignored;
            acceptor_.close(ignored);
            pause_.cancel();
        });
        for (const auto& connection : venue_.table.All()) connection->Stop();
        for (Context& context : contexts_) context.idle.reset();
        for (Context& context : contexts_) context.thread.join();
    }

    Http(const Http&) = delete;
    Http& operator=(const Http&) = delete;

    std::size_t HeldBodyBytes() const { return venue_.table.HeldBodyBytes(); }
    bool KnowsToken(std::string_view token) { return backend_.KnowsToken(token); }
    bool TakeUpSoleAccount(std::string_view platformId) { return backend_.TakeUpSoleAccount(platformId); }

    int port = 0;
    std::string url;

private:
    void Bind(const Listener& listener) {
        const std::string where = fmt::format("cannot listen on {} port {}", listener.host, listener.port);
        error_code error;
        tcp::resolver resolver(contexts_.front().context);
        const auto found = resolver.resolve(listener.host, std::to_string(listener.port),
                                            tcp::resolver::passive | tcp::resolver::numeric_service, error);
        if (error || found.empty()) throw std::runtime_error(where);
        const tcp::endpoint endpoint = *found.begin();
        // Without SO_REUSEADDR a restarted server would wait for the old one's connections to time out;
        // with SO_REUSEPORT a second server would share the port without a word.
        if (acceptor_.open(endpoint.protocol(), error) ||
            acceptor_.set_option(tcp::acceptor::reuse_address(true), error) ||
            acceptor_.bind(endpoint, error) ||
            acceptor_.listen(tcp::acceptor::max_listen_connections, error) ||
            acceptor_.non_blocking(true, error))
            throw std::runtime_error(where);
        port = acceptor_.local_endpoint().port();
        const std::string host = endpoint.address().is_v6() ? "[" + listener.host + "]" : listener.host;
        url = fmt::format("http://{}:{}/", host, port);
    }

    void Accept() {
        Context& next = contexts_[accepted_++ % contexts_.size()];
        acceptor_.async_accept(next.context.get_executor(), peer_, [this](error_code error, Socket socket) {
            if (venue_.stopping) return;
            if (!error) {
                Admit(std::move(socket));
                // A busy thread comes back to accepting only once it has served each of its connections, so
                // those waiting behind this one are taken now rather than one at each round.
                for (int more = 1; more < kAcceptsAtOnce; ++more) {
                    Context& another = contexts_[accepted_ % contexts_.size()];
                    Socket waiting = acceptor_.accept(another.context, peer_, error);
                    if (error) break;
                    ++accepted_;
                    Admit(std::move(waiting));
                }
                return Accept();
            }
            // Out of files or buffers, the process waits for connections to close; anything else may pass
            // too.
            const bool expected = error == asio::error::no_descriptors ||
                                  error == asio::error::no_buffer_space ||
                                  error == asio::error::connection_aborted;
            if (!expected)
                venue_.reportTrouble(fmt::format("accepting a connection failed: {}", error.message()));
            pause_.expires_after(expected ? kShortPause : kLongPause);
            pause_.async_wait([this](error_code cancelled) {
                if (!cancelled) Accept();
            });
        });
    }

    void Admit(Socket socket) {
        error_code ignored;
        socket.set_option(tcp::no_delay(true), ignored);
        Later& later = ContextOf(socket).later;
        std::make_shared<Connection>(std::move(socket), BoundedAddress(peer_.address()), venue_, later)
            ->Start();
    }

    /// The context that was given the socket to serve.
    Context& ContextOf(Socket& socket) {
        return *std::find_if(contexts_.begin(), contexts_.end(), [&](const Context& context) {
            return &context.context == &socket.get_executor().context();
        });
    }

    /// Runs until the server stops and the context's last connection has closed.
    void Work(Context& context) {
        for (;;) {
            try {
                context.context.run();
                return;
            } catch (const std::exception& trouble) {
                venue_.reportTrouble(fmt::format("a connection failed: {}", trouble.what()));
            }
        }
    }

    const Site site_;
    RateBound requests_;
    Backend backend_;
    Venue venue_;
    /// Declared after the venue, whose table the connections leave as the contexts end.
    std::vector<Context> contexts_;
    std::size_t accepted_ = 0;
    tcp::acceptor acceptor_;
    /// The address of the connection being accepted.
    tcp::endpoint peer_;
    asio::steady_timer pause_;
};

Server::Server(const Options& options, const Listener& listener)
    : http_(std::make_unique<Http>(options, listener)) {}

Server::~Server() = default;

int Server::Port() const {
    return http_->port;
}

std::string Server::Url() const {
    return http_->url;
}

std::size_t Server::HeldBodyBytes() const {
    return http_->HeldBodyBytes();
}

bool Server::KnowsToken(std::string_view token) const {
    return http_->KnowsToken(token);
}

bool Server::TakeUpSoleAccount(std::string_view platformId) const {
    return http_->TakeUpSoleAccount(platformId);
}

}  // namespace server
