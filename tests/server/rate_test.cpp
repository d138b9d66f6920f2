#include <future>

#include <httplib.h>

#include "backend_fixture.h"
#include "server/rate_bound.h"
#include "server/server.h"

namespace server {
namespace {

TEST(RateBound, LetsABurstThroughAndThenOneForEachShareOfItsPeriod) {
    RateBound bound(3, 30s);
    const RateBound::Clock::time_point start;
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

    RateBound none(0, 1s);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(none.Take("a", start), std::nullopt);
}

Backend::Answer SubmitFrom(Backend& backend, const std::string& address, const std::string& body) {
    std::promise<Backend::Answer> answer;
    backend.Submit(body, 0, {address}, [&](Backend::Answer said) { answer.set_value(std::move(said)); });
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
    EXPECT_EQ(refused.retryAfter, 30);
    EXPECT_EQ(SubmitFrom(backend, "a", RequestBody("", "system_ping")).kind, Kind::kText);
    EXPECT_EQ(SubmitFrom(backend, "b", registration).kind, Kind::kText);
}

// Told before the backend, on a connection that stays for the next request.
TEST(RequestRate, IsBoundForEachAddressWithStatus429) {
    const Server server(kInMemory, {.limits = {.requestsPerSecond = 1}});
    httplib::Client client("127.0.0.1", server.Port());
    client.set_keep_alive(true);
    const std::string ping = RequestBody("", "system_ping");
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(client.Post("/pomquill_tw/v7/", ping, protocol::kFormContentType)->status, 200) << i;
    for (int i = 0; i < 2; ++i) {
        const auto refused = client.Post("/pomquill_tw/v7/", ping, protocol::kFormContentType);
        ASSERT_TRUE(refused);
        EXPECT_EQ(refused->status, 429);
        EXPECT_EQ(refused->get_header_value("Retry-After"), "1");
    }
    httplib::Client other("127.0.0.1", server.Port());
    other.set_interface("127.0.11.2");
    EXPECT_EQ(other.Post("/pomquill_tw/v7/", ping, protocol::kFormContentType)->status, 200);
}

}  // namespace
}  // namespace server
