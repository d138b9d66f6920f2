#include "server/http/connection.h"

#include <atomic>
#include <future>
#include <optional>
#include <thread>
#include <vector>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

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

}  // namespace
}  // namespace server
