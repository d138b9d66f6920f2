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

// Sixteen workers are what a shared server runs, two what the game embeds.
TEST(Strangers, WhoSendNothingOrAByteAtATimeKeepNoVersionCheckWaiting) {
    for (const int workers : {16, 2}) {
        const Server server(kInMemory, {.workerThreads = workers});
        Crowd idle(server.Port(), 64);
        Crowd trickling(server.Port(), 32);
        trickling.Send("P");
        EXPECT_LT(TimeVersionCheck(server), 100ms) << workers << " workers";
        std::this_thread::sleep_for(3s);
        trickling.Send("O");
        EXPECT_LT(TimeVersionCheck(server), 100ms) << workers << " workers";
    }
}

}  // namespace
}  // namespace server
