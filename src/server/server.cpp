#include "server/server.h"

#include <atomic>
#include <stdexcept>
#include <thread>

#include <fmt/core.h>
#include <httplib.h>
#include <poll.h>

#include "server/backend.h"

namespace server {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr auto kSilenceLimit = 10s;
constexpr auto kConnectionLimit = 60s;
constexpr int kStopCheckMs = 20;
/// Carries a connection's number through the library to the handler.
constexpr char kArrivalHeader[] = "Pomquill-Arrival";

/// Above the largest request, so that a client which overshoots can still read its refusal.
constexpr std::size_t kConnectionBytes = 4 * kMaxRequestBytes;

/// A client's socket. The library's own bounds neither the bytes nor the time that a client may
/// take, and keeps a stopping server waiting for a silent one.
class Connection : public httplib::Stream {
public:
    Connection(socket_t socket, const std::atomic<bool>& stopping) : socket_(socket), stopping_(stopping) {}
    ~Connection() override {
        shutdown(socket_, SHUT_RDWR);
        close(socket_);
    }

    ssize_t read(char* data, std::size_t size) override {
        if (bytesRead_ > kConnectionBytes || !is_readable()) return -1;
        const ssize_t count = recv(socket_, data, size, MSG_DONTWAIT);
        if (count > 0) bytesRead_ += count;
        return count;
    }

    ssize_t write(const char* data, std::size_t size) override {
        return is_writable() ? send(socket_, data, size, MSG_DONTWAIT | MSG_NOSIGNAL) : -1;
    }

    bool is_readable() const override { return WaitFor(POLLIN); }
    bool is_writable() const override { return WaitFor(POLLOUT); }
    void get_remote_ip_and_port(std::string&, int&) const override {}
    void get_local_ip_and_port(std::string&, int&) const override {}
    socket_t socket() const override { return socket_; }

private:
    bool WaitFor(short event) const {
        const auto limit = std::min(deadline_, Clock::now() + kSilenceLimit);
        pollfd watched{.fd = socket_, .events = event};
        while (Clock::now() < limit) {
            if (poll(&watched, 1, stopping_ ? 0 : kStopCheckMs) > 0) return true;
            if (stopping_) break;
        }
        return false;
    }

    const socket_t socket_;
    const std::atomic<bool>& stopping_;
    const Clock::time_point deadline_ = Clock::now() + kConnectionLimit;
    std::size_t bytesRead_ = 0;
};

/// Leaves each new connection with the accepting thread, which alone knows their order, to pass on.
struct Dispatcher : httplib::TaskQueue {
    explicit Dispatcher(int threads) : workers(threads) {}

    void enqueue(std::function<void()> passOn) override { passOn(); }
    void shutdown() override { workers.shutdown(); }

    httplib::ThreadPool workers;
};

/// Clients use no ranges, multipart bodies or compression, so a stranger gets to use none either.
void DropUnusedFeatures(httplib::Request& request) {
    request.ranges.clear();
    for (const char* header : {"Accept-Encoding", "Content-Encoding", "Content-Type"})
        request.headers.erase(header);
}

/// The library's default would let a second server share the port without a word.
void ReuseAddress(socket_t socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
}

}  // namespace

class Server::Http : private httplib::Server {
public:
    Http(const server::Options& options, const Listener& listener)
        : appKey_(options.appKey), reportTrouble_(options.reportTrouble), backend_(options) {
        new_task_queue = [this, count = listener.workerThreads] {
            return dispatcher_ = new Dispatcher(count);
        };
        Post(R"(/([^/]+)/v\d+/)", [this](const auto& request, auto& response, const auto& reader) {
            Answer(request, response, reader);
        });
        if (!options.bundleFolder.empty() && !set_mount_point("/bundles/", options.bundleFolder))
            throw std::runtime_error(fmt::format("{} is not a folder", options.bundleFolder.string()));
        Bind(listener);

        // Until the library runs, it ignores a request to stop.
        acceptor_ = std::thread([this] {
            if (!listen_after_bind() && !stopping_) reportTrouble_("connections are no longer accepted");
            stopping_ = true;
        });
        while (!is_running() && !stopping_) std::this_thread::sleep_for(100us);
    }

    ~Http() override {
        stopping_ = true;
        stop();
        acceptor_.join();
    }

    bool KnowsToken(std::string_view token) { return backend_.KnowsToken(token); }
    bool TakeUpSoleAccount(std::string_view platformId) { return backend_.TakeUpSoleAccount(platformId); }

    int port = 0;
    std::string url;

private:
    void Bind(const Listener& listener) {
        set_socket_options(ReuseAddress);
        set_tcp_nodelay(true);
        port = listener.port == 0 ? bind_to_any_port(listener.host) : listener.port;
        if (port < 0 || (listener.port != 0 && !bind_to_port(listener.host, port)))
            throw std::runtime_error(
                fmt::format("cannot listen on {} port {}", listener.host, listener.port));
        // The library's backlog of five makes a burst of clients wait a second for their retry.
        ::listen(svr_sock_, SOMAXCONN);

        const bool isIpv6 = listener.host.find(':') != std::string::npos;
        url = fmt::format("http://{}:{}/", isIpv6 ? "[" + listener.host + "]" : listener.host, port);
    }

    /// The body is read here because the library refuses a form as large as a saved game.
    void Answer(const httplib::Request& request, httplib::Response& response,
                const httplib::ContentReader& reader) {
        std::string body;
        const bool complete = reader([&body](const char* data, std::size_t size) {
            if (body.size() <= kMaxRequestBytes) body.append(data, size);
            return true;
        });
        const std::uint64_t arrival = std::stoull(request.get_header_value(kArrivalHeader));
        if (!complete)
            response.status = 400;
        else if (request.matches[1] != appKey_)
            response.status = 404;
        else
            response.set_content(backend_.Handle(body, arrival), "application/json");
    }

    bool process_and_close_socket(socket_t socket) override {
        dispatcher_->workers.enqueue([this, socket, arrival = ++arrivals_] { Serve(socket, arrival); });
        return true;
    }

    /// One request for each connection, so that no idle client holds one of the few workers.
    void Serve(socket_t socket, std::uint64_t arrival) try {
        Connection connection(socket, stopping_);
        bool closed = false;
        process_request(connection, /*close_connection=*/true, closed, [arrival](httplib::Request& request) {
            DropUnusedFeatures(request);
            request.headers.erase(kArrivalHeader);
            request.set_header(kArrivalHeader, std::to_string(arrival));
        });
    } catch (const std::exception& trouble) {
        reportTrouble_(fmt::format("a connection failed: {}", trouble.what()));
    }

    const std::string appKey_;
    const decltype(server::Options::reportTrouble) reportTrouble_;
    Backend backend_;
    std::atomic<bool> stopping_ = false;
    /// Both belong to the accepting thread, and the library owns the dispatcher.
    Dispatcher* dispatcher_ = nullptr;
    std::uint64_t arrivals_ = 0;
    std::thread acceptor_;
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

bool Server::KnowsToken(std::string_view token) const {
    return http_->KnowsToken(token);
}

bool Server::TakeUpSoleAccount(std::string_view platformId) const {
    return http_->TakeUpSoleAccount(platformId);
}

}  // namespace server
