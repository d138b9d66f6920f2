#include <httplib.h>

#include "backend_fixture.h"
#include "crowd.h"
#include "server/server.h"

namespace server {
namespace {

using Clock = std::chrono::steady_clock;

/// How long a version check takes from connecting to its answer, at most a second.
std::chrono::milliseconds TimeVersionCheck(const Server& server) {
    const auto start = Clock::now();
    httplib::Client client("127.0.0.1", server.Port());
    client.set_connection_timeout(1s);
    client.set_read_timeout(1s);
    const auto answer =
        client.Post("/pomquill_tw/v7/", RequestBody("", "system_ping"), protocol::kFormContentType);
    EXPECT_TRUE(answer && Outcome(answer->body) == "ok");
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
}

TEST(Strangers, WhoSendNothingOrAByteAtATimeKeepNoVersionCheckWaiting) {
    // A shared server, and one embedded in the game.
    const Server shared(kInMemory, {.workerThreads = kSharedServerThreads});
    const Server embedded(kInMemory);
    std::vector<std::unique_ptr<Crowd>> trickling;
    std::vector<std::unique_ptr<Crowd>> idle;
    for (const Server* server : {&shared, &embedded}) {
        idle.push_back(std::make_unique<Crowd>(server->Port(), 64));
        trickling.push_back(std::make_unique<Crowd>(server->Port(), 32));
    }
    const auto trickleAndCheck = [&](const char* next) {
        for (const auto& crowd : trickling) crowd->Send(next);
        EXPECT_LT(TimeVersionCheck(shared), 100ms) << "shared, after " << next;
        EXPECT_LT(TimeVersionCheck(embedded), 100ms) << "embedded, after " << next;
    };
    trickleAndCheck("P");
    std::this_thread::sleep_for(3s);
    trickleAndCheck("O");
}

TEST(Strangers, AreCutToTheBoundsOfTheirAddressAndOfAllOldestFirst) {
    constexpr int kPerAddress = Limits{}.connectionsPerAddress;
    constexpr int kAll = Limits{}.connections;
    if (RaiseOpenFileLimit() < 2200) GTEST_SKIP() << "too few files may be open";
    const Server server(kInMemory, {.workerThreads = kSharedServerThreads});
    Crowd one(server.Port(), 500);
    EXPECT_EQ(one.Closed(2s, 500 - kPerAddress), 500 - kPerAddress);

    // Each of these addresses stays within its bound, but together they pass the bound of all.
    std::vector<std::unique_ptr<Crowd>> others;
    for (const char* from : {"127.0.1.1", "127.0.1.2", "127.0.1.3", "127.0.1.4", "127.0.1.5", "127.0.1.6",
                             "127.0.1.7", "127.0.1.8", "127.0.1.9", "127.0.1.10"})
        others.push_back(std::make_unique<Crowd>(server.Port(), 50, from));
    const int overflow = kPerAddress + 500 - kAll;
    EXPECT_EQ(one.Closed(2s, 500 - kPerAddress + overflow), 500 - kPerAddress + overflow);
    for (const auto& other : others) EXPECT_EQ(other->Closed(), 0);
    EXPECT_LT(TimeVersionCheck(server), 100ms);
}

TEST(Strangers, HaveBoundedTimesForTheFirstRequestItsHeadAndItsBody) {
    const Limits limits{.head = 400ms, .request = 800ms, .idle = 400ms};
    const Server server(kInMemory, {.limits = limits});
    const struct {
        const char* what;
        std::string start;
        std::chrono::milliseconds least;
    } cases[] = {
        {"silence", "", limits.idle},
        {"a head", "P", limits.head},
        {"a body", "POST /pomquill_tw/v7/ HTTP/1.1\r\nContent-Length: 100\r\n\r\n", limits.request},
    };
    for (const auto& [what, start, least] : cases) {
        Crowd stranger(server.Port(), 1);
        const auto began = Clock::now();
        stranger.Send(start);
        // Never silent for long, except in the first case.
        while (stranger.Closed() == 0 && Clock::now() - began < 2s) {
            std::this_thread::sleep_for(50ms);
            if (!start.empty()) stranger.Send("x");
        }
        const auto lasted = Clock::now() - began;
        EXPECT_GE(lasted, least - 50ms) << what;
        EXPECT_LT(lasted, least + 600ms) << what;
    }
}

}  // namespace
}  // namespace server
