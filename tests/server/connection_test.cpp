#include "server/http/connection.h"

#include <future>
#include <optional>
#include <thread>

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
    tcp::acceptor acceptor(context, {boost::asio::ip::make_address("127.0.0.1"), 0});
    std::optional<strangers::Crowd> client;
    client.emplace(acceptor.local_endpoint().port(), 1);
    std::make_shared<Connection>(acceptor.accept(context.get_executor()), "127.0.0.1", venue)->Start();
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

}  // namespace
}  // namespace server
