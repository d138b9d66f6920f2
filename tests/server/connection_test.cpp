#include "server/http/connection.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <future>
#include <optional>
#include <thread>
#include <vector>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <sys/socket.h>

#include "backend_fixture.h"
#include "strangers/crowd.h"

namespace server {
namespace {

namespace http = boost::beast::http;
using boost::asio::ip::tcp;

// The backend answers on a thread of its own, and lets go of the reply only after it has called it: a
// server that stops in between must neither wait for that thread nor leave the connection to it, whose
// venue and context are gone by the time it lets go.
TEST(Connection, AnAnswerLeavesNothingOfTheConnectionToTheThreadThatGaveIt) {
    boost::asio::io_context context{1};
    Reply kept;
    std::thread answering;
    Venue venue(
        Limits{},
        [&](const HttpRequest&, std::uint64_t, const Peer&, Reply reply) {
            kept = std::move(reply);
            answering = std::thread([&] { kept(TextAnswer(http::status::ok, 11)); });
        },
        [](const std::string& trouble) { ADD_FAILURE() << trouble; });
    Later later(context.get_executor());
    tcp::acceptor acceptor(context, {boost::asio::ip::make_address("127.0.0.1"), 0});
    std::optional<strangers::Crowd> client;
    client.emplace(acceptor.local_endpoint().port(), 1);
    std::make_shared<Connection>(acceptor.accept(context.get_executor()), "127.0.0.1", venue, later)->Start();
    acceptor.close();

    client->Send("GET / HTTP/1.1\r\nConnection: close\r\n\r\n");
    std::future<void> served = std::async(std::launch::async, [&] { context.run(); });
    EXPECT_EQ(client->Answer(), "HTTP/1.1 200");
    answering.join();
    client.reset();
    EXPECT_EQ(served.wait_for(2s), std::future_status::ready) << "the context waits for the reply's holder";
    EXPECT_TRUE(venue.table.All().empty()) << "the reply's holder keeps the connection";
    kept = nullptr;
    served.wait();
}

// A newcomer that gives up a connection whose request has just arrived decides before that connection's
// thread reads it: with one context the read is queued ahead of the close, and the request must not reach
// the backend, whose answer would go to a closed socket.
TEST(Connection, OneThatWasGivenUpHandsNoRequestOn) {
    boost::asio::io_context context{1};
    std::atomic<int> handed = 0;
    std::vector<std::thread> answering;
    Venue venue(
        Limits{.connectionsPerAddress = 1},
        [&](const HttpRequest&, std::uint64_t, const Peer&, Reply reply) {
            ++handed;
            answering.emplace_back([reply = std::move(reply)] {
                std::this_thread::sleep_for(20ms);
                reply(TextAnswer(http::status::ok, 11));
            });
        },
        [](const std::string& trouble) { ADD_FAILURE() << trouble; });
    Later later(context.get_executor());
    tcp::acceptor acceptor(context, {boost::asio::ip::make_address("127.0.0.1"), 0});
    const int port = acceptor.local_endpoint().port();
    strangers::Crowd first(port, 1);
    std::make_shared<Connection>(acceptor.accept(context.get_executor()), "127.0.0.1", venue, later)->Start();
    // Until the first waits for its request.
    while (context.poll() > 0) {
    }
    first.Send("GET / HTTP/1.1\r\n\r\n");
    std::this_thread::sleep_for(50ms);
    strangers::Crowd newcomer(port, 1);
    std::make_shared<Connection>(acceptor.accept(context.get_executor()), "127.0.0.1", venue, later)->Start();
    acceptor.close();
    std::future<void> served = std::async(std::launch::async, [&] { context.run(); });

    EXPECT_EQ(first.Answer(), "") << "the first is closed without an answer";
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(handed, 0);
    for (const auto& connection : venue.table.All()) connection->Drop();
    served.wait();
    for (std::thread& thread : answering) thread.join();
}

/// More than the sockets of both ends buffer, so that the answer is still being written while its client
/// holds off.
constexpr std::size_t kLargeBytes = std::size_t{32} << 20U;
constexpr std::string_view kSmall = "GET / HTTP/1.1\r\n\r\n";

/// One context, and a connection that has sent requests before the answers to those before them, the last
/// of which is answered with `kLargeBytes`: its client has taken the first of that, and a newcomer of its
/// address, whose bound is one connection, has then given it up.
struct GivenUpWhileWriting {
    explicit GivenUpWhileWriting(const Limits& limits)
        : venue(
              limits,
              [this](const HttpRequest& request, std::uint64_t, const Peer&, Reply reply) {
                  TextAnswer answer(http::status::ok, 11);
                  answer.body() = request.target() == "/large" ? std::string(kLargeBytes, 'x') : "ok";
                  boost::asio::post(context,
                                    [reply = std::move(reply), answer = std::move(answer)]() mutable {
                                        reply(std::move(answer));
                                    });
              },
              [](const std::string& trouble) { ADD_FAILURE() << trouble; }) {
        first.emplace(port, 1);
        // A client that hears nothing more fails rather than waits for ever.
        const timeval bound{.tv_sec = 30};
        setsockopt(first->Socket(), SOL_SOCKET, SO_RCVTIMEO, &bound, sizeof bound);
        // Little of the answer waits at the client, and much at the server, where a reset throws it away.
        const int buffered = 64 << 10;
        setsockopt(first->Socket(), SOL_SOCKET, SO_RCVBUF, &buffered, sizeof buffered);
        Admit();
        std::string requests;
        for (int i = 0; i < 5; ++i) requests += kSmall;
        first->Send(requests + "GET /large HTTP/1.1\r\n\r\n");
        served = std::async(std::launch::async, [this] { context.run(); });
        while (taken < (std::size_t{1} << 20U) && Take() > 0) {
        }
        newcomer.emplace(port, 1);
        Admit();
        newcomer->Send(kSmall);
        EXPECT_EQ(newcomer->Answer(), "HTTP/1.1 200");
    }

    ~GivenUpWhileWriting() {
        first.reset();
        newcomer.reset();
        for (const auto& connection : venue.table.All()) connection->Drop();
        served.wait();
    }

    GivenUpWhileWriting(const GivenUpWhileWriting&) = delete;
    GivenUpWhileWriting& operator=(const GivenUpWhileWriting&) = delete;

    void Admit() {
        std::make_shared<Connection>(acceptor.accept(context.get_executor()), "127.0.0.1", venue, later)
            ->Start();
    }

    /// What one read of the first client's brought; 0 at its end, and -1 with `error` set at a fault.
    ssize_t Take() {
        std::vector<char> part(std::size_t{64} << 10U);
        const ssize_t count = recv(first->Socket(), part.data(), part.size(), 0);
        if (count < 0) error = errno;
        taken += std::max<ssize_t>(count, 0);
        return count;
    }

    void TakeRest() {
        while (Take() > 0) {
        }
    }

    boost::asio::io_context context{1};
    Venue venue;
    Later later{context.get_executor()};
    tcp::acceptor acceptor{context, {boost::asio::ip::make_address("127.0.0.1"), 0}};
    const int port = acceptor.local_endpoint().port();
    std::optional<strangers::Crowd> first;
    std::optional<strangers::Crowd> newcomer;
    std::future<void> served;
    std::size_t taken = 0;
    int error = 0;
};

// A connection closed while its client's next request is unread makes its system reset it, and throw away
// what of the answer the client has not yet taken.
TEST(Connection, OneGivenUpWhileItWritesLetsItsClientTakeTheWholeAnswer) {
    GivenUpWhileWriting given(Limits{.connectionsPerAddress = 1});
    given.first->Send(kSmall);
    given.TakeRest();
    EXPECT_EQ(given.error, 0) << std::strerror(given.error);
    EXPECT_GT(given.taken, kLargeBytes);
}

TEST(Connection, AStopGivesOneGivenUpWhileItWritesNoMoreThanItsGrace) {
    GivenUpWhileWriting given(Limits{.idle = 1min, .grace = 100ms, .connectionsPerAddress = 1});
    given.venue.stopping = true;
    for (const auto& connection : given.venue.table.All()) connection->Stop();
    // Its client takes nothing meanwhile, so that only the stop can end the answer before its idle time.
    EXPECT_EQ(given.served.wait_for(20s), std::future_status::ready) << "the stop waits for the answer";
    given.TakeRest();
    EXPECT_LT(given.taken, kLargeBytes);
}

}  // namespace
}  // namespace server
