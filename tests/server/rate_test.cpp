/*
 * Checks the bounds on requests and registrations at three levels: RateBound alone with times made
 * up by the test, the answers of a Backend, and the HTTP status of a running Server. At each level
 * another address has an allowance of its own.
 */
#include <future>

#include <fmt/core.h>
#include <httplib.h>
#include <sys/socket.h>

#include "backend_fixture.h"
#include "server/rate_bound.h"
#include "server/server.h"
#include "strangers/crowd.h"

namespace server {
namespace {

using strangers::Crowd;

TEST(RateBound, LetsABurstThroughAndThenOneForEachShareOfItsPeriod) {
    RateBound bound(3, 30s);
    const RateBound::Clock::time_point start;
    // The cases run in order on one bound, which gives back one request every 10 seconds. At 9.5
    // seconds half a second is missing, which is told as 1. By 45 seconds more than three shares
    // have passed, yet only three requests go through and the next waits the full 10: unused
    // shares do not pile up beyond the burst.
    const struct {
        const char* address;
        std::chrono::milliseconds after;
        std::optional<int> wait;
    } cases[] = {
        {"a", 0ms, {}},      {"a", 0ms, {}},      {"a", 0ms, {}},      {"a", 0ms, 10},
        {"b", 0ms, {}},      {"a", 9'500ms, 1},   {"a", 10'500ms, {}}, {"a", 10'500ms, 10},
        {"a", 45'000ms, {}}, {"a", 45'000ms, {}}, {"a", 45'000ms, {}}, {"a", 45'000ms, 10},
    };
    for (const auto& [address, after, wait] : cases)
        EXPECT_EQ(bound.Take(address, start + after), wait) << address << " after " << after.count() << " ms";

    // A bound of 0 lets everything through.
    RateBound none(0, 1s);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(none.Take("a", start), std::nullopt);
}

Backend::Answer SubmitFrom(Backend& backend, const std::string& address, const std::string& body) {
    std::promise<Backend::Answer> answer;
    backend.Submit(body, 0, {address}, [&](Backend::Answer said) { answer.set_value(std::move(said)); });
    // Waits for the callback, which keeps the promise it refers to alive until the answer is set.
    return answer.get_future().get();
}

TEST(Registrations, AreBoundForEachAddress) {
    Options options = kInMemory;
    options.registrationsPerMinute = 2;
    Backend backend(options);
    const std::string registration = RequestBody("", "user_register");
    using Kind = Backend::Answer::Kind;
    for (int i = 0; i < 2; ++i) EXPECT_EQ(SubmitFrom(backend, "a", registration).kind, Kind::kText);
    const Backend::Answer refused = SubmitFrom(backend, "a", registration);
    EXPECT_EQ(refused.kind, Kind::kTooMany);
    // Two a minute make one every 30 seconds.
    EXPECT_EQ(refused.retryAfter, 30);
    EXPECT_EQ(SubmitFrom(backend, "a", RequestBody("", "system_ping")).kind, Kind::kText);
    EXPECT_EQ(SubmitFrom(backend, "b", registration).kind, Kind::kText);
}

// Told before the backend, and on a connection that then ends, so that what came after is not read.
TEST(RequestRate, IsBoundForEachAddressWithStatus429) {
    const Server server(kInMemory, {.limits = {.requestsPerSecond = 1}});
    httplib::Client client("127.0.0.1", server.Port());
    client.set_keep_alive(true);
    const std::string ping = RequestBody("", "system_ping");
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(client.Post("/pomquill_tw/v7/", ping, protocol::kFormContentType)->status, 200) << i;
    Crowd pipelining(server.Port(), 1);
    const std::string request =
        fmt::format("POST /pomquill_tw/v7/ HTTP/1.1\r\nContent-Length: {}\r\n\r\n{}", ping.size(), ping);
    // Sent in one piece, so that the second request is already on its way when the first is
    // refused.
    pipelining.Send(request + request);
    std::string answers(4096, '\0');
    std::size_t got = 0;
    // Reads until the server closes the connection or the buffer is full; an error, -1, is turned
    // into 0 and ends the loop too.
    for (ssize_t count = 1; count > 0 && got < answers.size(); got += static_cast<std::size_t>(count))
        count =
            std::max<ssize_t>(recv(pipelining.Socket(), answers.data() + got, answers.size() - got, 0), 0);
    answers.resize(got);
    EXPECT_TRUE(answers.starts_with("HTTP/1.1 429")) << answers;
    EXPECT_NE(answers.find("\r\nRetry-After: 1\r\n"), std::string::npos) << answers;
    EXPECT_EQ(answers.find("HTTP/1.1", 1), std::string::npos) << "the second request was answered";
    httplib::Client other("127.0.0.1", server.Port());
    // Another loopback address as the sender, whose allowance is untouched.
    other.set_interface("127.0.11.2");
    EXPECT_EQ(other.Post("/pomquill_tw/v7/", ping, protocol::kFormContentType)->status, 200);
}

}  // namespace
}  // namespace server
