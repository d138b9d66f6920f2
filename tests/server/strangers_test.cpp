#include <future>

#include <fmt/core.h>
#include <httplib.h>

#include "backend_fixture.h"
#include "protocol/action_names.h"
#include "server/server.h"
#include "strangers/crowd.h"
#include "strangers/tricklers.h"

namespace server {
namespace {

using strangers::Asked;
using strangers::Crowd;
using strangers::RaiseOpenFileLimit;
using strangers::Tricklers;

using Clock = std::chrono::steady_clock;

/// How long a version check takes from connecting to its answer, at most a second.
std::chrono::milliseconds TimeVersionCheck(const Server& server) {
    const auto start = Clock::now();
    httplib::Client client("127.0.0.1", server.Port());
    client.set_connection_timeout(1s);
    client.set_read_timeout(1s);
    const auto answer =
        client.Post("/pomquill_tw/v7/", RequestBody("", protocol::action::kSystemCheckVersion),
                    protocol::kFormContentType);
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

TEST(Strangers, AreCutToTheBoundOfTheirAddressAndOfAllFromTheAddressThatHoldsTheMost) {
    constexpr Limits kLimits{.connections = 512};
    constexpr int kPerAddress = kLimits.connectionsPerAddress;
    constexpr int kAll = kLimits.connections;
    if (RaiseOpenFileLimit() < 2200) GTEST_SKIP() << "too few files may be open";
    const Server server(kInMemory, {.workerThreads = kSharedServerThreads, .limits = kLimits});
    Crowd one(server.Port(), 500);
    EXPECT_EQ(one.Closed(2s, 500 - kPerAddress), 500 - kPerAddress);

    // Each of these addresses stays within its bound, but together they pass the bound of all.
    std::vector<std::unique_ptr<Crowd>> others;
    for (const char* from : {"127.0.1.1", "127.0.1.2", "127.0.1.3", "127.0.1.4", "127.0.1.5", "127.0.1.6",
                             "127.0.1.7", "127.0.1.8", "127.0.1.9", "127.0.1.10"})
        others.push_back(std::make_unique<Crowd>(server.Port(), 50, from));
    // The first address loses the most, and the eleven end with equal shares.
    std::this_thread::sleep_for(500ms);
    const int share = kAll / 11;
    EXPECT_GE(one.Closed(), 500 - kPerAddress + (kPerAddress - 50));
    EXPECT_LE(500 - one.Closed(), share + 1);
    int kept = 500 - one.Closed();
    for (const auto& other : others) {
        EXPECT_GE(50 - other->Closed(), share - 1);
        kept += 50 - other->Closed();
    }
    EXPECT_EQ(kept, kAll);
    EXPECT_LT(TimeVersionCheck(server), 100ms);
}

TEST(Strangers, WhoCrowdTheServerCutNoRequestHalfSent) {
    if (RaiseOpenFileLimit() < 1400) GTEST_SKIP() << "too few files may be open";
    // Never slow while the crowd comes, however long that takes.
    constexpr Limits kLimits{.slow = 1min, .connections = 512};
    const Server server(kInMemory, {.workerThreads = kSharedServerThreads, .limits = kLimits});
    const std::string body = RequestBody("", "system_ping");
    Crowd player(server.Port(), 1);
    player.Send(fmt::format("POST /pomquill_tw/v7/ HTTP/1.1\r\nContent-Length: {}\r\n\r\n", body.size()));
    player.Send(body.substr(0, 10));

    // Ten addresses, each within its bound, with more connections than the server holds in all.
    std::vector<std::unique_ptr<Crowd>> strangers;
    for (int i = 1; i <= 10; ++i)
        strangers.push_back(std::make_unique<Crowd>(server.Port(), 60, fmt::format("127.0.3.{}", i).c_str()));
    std::this_thread::sleep_for(500ms);
    int cut = 0;
    for (const auto& crowd : strangers) cut += crowd->Closed();
    EXPECT_GE(cut, 601 - kLimits.connections);
    player.Send(body.substr(10));
    EXPECT_EQ(player.Answer(), "HTTP/1.1 200");
}

TEST(Strangers, WhoSendLargeBodiesSlowlyHoldNoMoreThanTheBoundOfAllBodies) {
    if (RaiseOpenFileLimit() < 1000) GTEST_SKIP() << "too few files may be open";
    const Limits limits{.bodyBytes = std::size_t{8} << 20U};
    const Server server(kInMemory, {.workerThreads = kSharedServerThreads, .limits = limits});
    httplib::Client player("127.0.0.1", server.Port());
    const auto call = [&](const std::string& token, const char* action, const json& fields) {
        const auto answer =
            player.Post("/pomquill_tw/v7/", RequestBody(token, action, fields), protocol::kFormContentType);
        return answer ? Outcome(answer->body) : "no answer";
    };
    const auto registered =
        player.Post("/pomquill_tw/v7/", RequestBody("", "user_register"), protocol::kFormContentType);
    const std::string token = json::parse(registered->body)["payload"]["token"];

    // Each declares nearly the largest request, and sends a part of it.
    std::vector<std::unique_ptr<Crowd>> strangers;
    for (int i = 1; i <= 8; ++i) {
        strangers.push_back(std::make_unique<Crowd>(server.Port(), 50, fmt::format("127.0.4.{}", i).c_str()));
        strangers.back()->Send("POST /pomquill_tw/v7/ HTTP/1.1\r\nContent-Length: 1000000\r\n\r\n");
        strangers.back()->Send(std::string(100'000, 'x'));
    }
    std::this_thread::sleep_for(300ms);
    EXPECT_LE(server.HeldBodyBytes(), limits.bodyBytes);
    const json record{{"gameData", std::string(300'000, 'x')}};
    EXPECT_EQ(call(token, "user_update", {{"data", record.dump()}}), "ok");
    EXPECT_LE(server.HeldBodyBytes(), limits.bodyBytes);
}

TEST(Strangers, HaveBoundedTimesForTheFirstRequestItsHeadAndItsBody) {
    const Limits limits{.head = 400ms, .body = 300ms, .idle = 400ms};
    const Server server(kInMemory, {.limits = limits});
    const struct {
        const char* what;
        std::string start;
        std::chrono::milliseconds least;
    } cases[] = {
        {"silence", "", limits.idle},
        {"a head", "P", limits.head},
        {"a body", "POST /pomquill_tw/v7/ HTTP/1.1\r\nContent-Length: 100\r\n\r\n", limits.body},
        // A long body earns no time that its bytes do not.
        {"a long body", "POST /pomquill_tw/v7/ HTTP/1.1\r\nContent-Length: 1000000\r\n\r\n", limits.body},
        {"chunks", "POST /pomquill_tw/v7/ HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\nfffff\r\n",
         limits.body},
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

namespace server {
namespace {

TEST(Strangers, CannotStopABodyThatComesAtTheLeastRateButLongerThanItsFirstTime) {
    const Limits limits{.body = 300ms, .bodyBytesPerSecond = 4000};
    const Server server(kInMemory, {.limits = limits});
    const std::string body = RequestBody("", "system_ping") + "&" + std::string(3000, 'x');
    Crowd player(server.Port(), 1);
    player.Send(fmt::format("POST /pomquill_tw/v7/ HTTP/1.1\r\nContent-Length: {}\r\n\r\n", body.size()));
    // 1,000 bytes every 100 ms, 10,000 a second, for 300 ms and more.
    for (std::size_t sent = 0; sent < body.size(); sent += 1000) {
        std::this_thread::sleep_for(100ms);
        player.Send(body.substr(sent, 1000));
    }
    EXPECT_EQ(player.Answer(), "HTTP/1.1 200");
}

/// A version check that keeps its connection, as the game sends it.
/// A whole request of the action, signed, as the game sends it.
std::string Whole(const char* action, const char* connection = "keep-alive") {
    const std::string body = RequestBody("", action);
    return fmt::format(
        "POST /pomquill_tw/v7/ HTTP/1.1\r\nHost: a\r\nConnection: {}\r\nContent-Type: {}\r\n"
        "Content-Length: {}\r\n\r\n{}",
        connection, protocol::kFormContentType, body.size(), body);
}

std::string VersionCheck() {
    return Whole(protocol::action::kSystemCheckVersion);
}

TEST(Strangers, WhoSendBodiesSlowlyFromAFewAddressesKeepNoPlayerWaiting) {
    if (RaiseOpenFileLimit() < 2400) GTEST_SKIP() << "too few files may be open";
    const Server server(kInMemory, {.workerThreads = kSharedServerThreads, .limits = {.connections = 512}});
    const std::string slowBody = "POST /pomquill_tw/v7/ HTTP/1.1\r\nContent-Length: 100\r\n\r\n";
    const struct {
        const char* what;
        std::string start;
    } cases[] = {
        {"a slow body", slowBody},
        {"a slow body after an answer", VersionCheck() + slowBody},
    };
    for (const auto& [what, start] : cases) {
        // More than the server holds from each address, and than it holds in all.
        std::vector<std::string> from;
        for (int i = 1; i <= 8; ++i) from.push_back(fmt::format("127.0.5.{}", i));
        const Tricklers tricklers(server.Port(), from, 70, start, 3s);
        std::this_thread::sleep_for(1s);
        const Asked asked = strangers::AskAgainAndAgain(server.Port(), VersionCheck(), 100ms, 8s);
        EXPECT_GE(asked.answered, asked.asked * 99 / 100) << what << ", of " << asked.asked;
        EXPECT_LT(asked.longest, 2s) << what;
        EXPECT_EQ(asked.closedBetween, 0) << what;
    }
}

// Anyone may sign, since the key comes with every game: writes that wait for the disk keep their
// connections busy for as long as the flood lasts, and must not keep a newcomer out.
TEST(Strangers, WhoQueueSignedWritesFromAFewAddressesKeepNoPlayerWaiting) {
    if (RaiseOpenFileLimit() < 1200) GTEST_SKIP() << "too few files may be open";
    const TemporaryFolder folder;
    const Server server({.database = folder.path / "pomquill.db", .hashKey = kHashKey},
                        {.workerThreads = kSharedServerThreads});
    std::string writes;
    for (int i = 0; i < 50; ++i) writes += Whole(protocol::action::kUserRegister);
    std::vector<std::string> from;
    for (int i = 1; i <= 8; ++i) from.push_back(fmt::format("127.0.8.{}", i));
    const Tricklers tricklers(server.Port(), from, Limits{}.connectionsPerAddress, writes, 3s);
    std::this_thread::sleep_for(1s);
    // A connection for each check, as a player's first request comes.
    const Asked asked = strangers::AskAgainAndAgain(
        server.Port(), Whole(protocol::action::kSystemCheckVersion, "close"), 100ms, 6s);
    EXPECT_GE(asked.answered, asked.asked * 99 / 100) << "of " << asked.asked;
    EXPECT_LT(asked.longest, 2s);
}

// Each stranger holds one connection from an address of its own, so that no address holds more than a
// player's. A full table must still make room for players: strangers slow in a body, or who send many
// requests at once, go first, and a player's kept connection stays.
TEST(Strangers, FromACrowdOfAddressesKeepNoPlayerWaiting) {
    if (RaiseOpenFileLimit() < 2000) GTEST_SKIP() << "too few files may be open";
    const std::string ping = Whole(protocol::action::kSystemPing);
    const std::string slowBody = "POST /pomquill_tw/v7/ HTTP/1.1\r\nContent-Length: 100000\r\n\r\n";
    std::string pings;
    for (int i = 0; i < 100; ++i) pings += ping;
    const struct {
        const char* what;
        int addresses;
        /// 0 for the table of the server's own size.
        int connections;
        strangers::Way way;
    } cases[] = {
        {"slow bodies after an answer", 600, 0, {.batch = ping, .answers = 1, .then = slowBody, .every = 1s}},
        {"many requests at once, a full table", 200, 200, {.batch = pings, .answers = 100, .again = true}},
    };
    for (const auto& [what, addresses, connections, way] : cases) {
        Limits limits;
        if (connections > 0) limits.connections = connections;
        const Server server(kInMemory, {.workerThreads = kSharedServerThreads, .limits = limits});
        std::vector<std::string> from;
        for (int i = 0; i < addresses; ++i) from.push_back(fmt::format("127.11.{}.{}", i / 250, i % 250 + 1));
        const Tricklers tricklers(server.Port(), from, 1, way);
        std::this_thread::sleep_for(1s);
        auto kept = std::async(std::launch::async, [&] {
            return strangers::AskAgainAndAgain(server.Port(), VersionCheck(), 100ms, 5s);
        });
        const Asked asked = strangers::AskAgainAndAgain(
            server.Port(), Whole(protocol::action::kSystemCheckVersion, "close"), 100ms, 5s);
        EXPECT_GE(asked.answered, asked.asked * 99 / 100) << what << ", of " << asked.asked;
        EXPECT_LT(asked.longest, 2s) << what;
        EXPECT_EQ(kept.get().closedBetween, 0) << what;
    }
}

TEST(Strangers, AreToldToComeBackLaterWhenEveryConnectionOfTheirAddressIsUnderWay) {
    const Server server(kInMemory, {.limits = {.connectionsPerAddress = 2}});
    const std::string body = RequestBody("", "system_ping");
    const std::string ping =
        fmt::format("POST /pomquill_tw/v7/ HTTP/1.1\r\nContent-Length: {}\r\n\r\n", body.size());
    // Two players who have been answered, each of whom sends a further request.
    std::vector<std::unique_ptr<Crowd>> players;
    for (int i = 0; i < 2; ++i) {
        players.push_back(std::make_unique<Crowd>(server.Port(), 1));
        players.back()->Send(ping + body);
        ASSERT_EQ(players.back()->Answer(), "HTTP/1.1 200");
        char rest[4096];
        std::this_thread::sleep_for(50ms);
        recv(players.back()->Socket(), rest, sizeof rest, MSG_DONTWAIT);
        players.back()->Send(ping + body.substr(0, 10));
    }
    std::this_thread::sleep_for(50ms);
    Crowd newcomer(server.Port(), 1);
    newcomer.Send(ping + body);
    EXPECT_EQ(newcomer.Answer(), "HTTP/1.1 503");
    std::string head(512, '\0');
    head.resize(std::max<ssize_t>(recv(newcomer.Socket(), head.data(), head.size(), 0), 0));
    EXPECT_NE(head.find("\r\nRetry-After: 1\r\n"), std::string::npos) << head;
    for (const auto& player : players) {
        player->Send(body.substr(10));
        EXPECT_EQ(player->Answer(), "HTTP/1.1 200");
    }
}

}  // namespace
}  // namespace server
