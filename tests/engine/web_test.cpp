/*
 * Runs the web client against a small HTTP server on this machine, with one route for each kind of
 * behaviour: echoing, large, redirecting, stalled and busy answers. The server works on its own
 * thread, while the client moves forward when a test calls Poll or WaitUntilIdle. Requests are
 * held through a WebRequestPtr, and letting go of it cancels the request, which two tests rely on.
 * The busy tests count the requests that reached the server in busyHits, so each case sets it back
 * to zero first.
 */
#include "engine/net/web.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <thread>

#include <gtest/gtest.h>
#include <httplib.h>

namespace engine {
namespace {

using namespace std::chrono_literals;
using httplib::Request;
using httplib::Response;
using Clock = std::chrono::steady_clock;

// The thread is declared last and so is destroyed first: it is joined while the server and the
// flag it uses still exist.
class WebTest : public ::testing::Test {
protected:
    WebTest() {
        server_.Post("/echo", [](const Request& in, Response& out) { out.body = in.get_param_value("a&b"); });
        server_.Get("/large", [](const Request&, Response& out) { out.body.assign(100'000, 'x'); });
        server_.Get("/to",
                    [](const Request& in, Response& out) { out.set_redirect(in.get_param_value("url")); });
        // Holds its worker thread until the fixture is torn down.
        server_.Get("/stall", [this](const Request&, Response&) { over_.wait(false); });
        // Says it is busy, or that it has been sent too much (`too_many`), for the first `times` requests,
        // with the Retry-After `after` when there is one.
        server_.Get("/busy", [this](const Request& in, Response& out) {
            // With times=1 the first hit gives 1 >= 2, a busy answer, and the second 2 >= 2, which
            // answers "in".
            if (++busyHits >= std::stoi(in.get_param_value("times")) + 1)
                return out.set_content("in", "text/plain");
            out.status = in.has_param("too_many") ? 429 : 503;
            out.body = "busy";
            if (in.has_param("after")) out.set_header("Retry-After", in.get_param_value("after"));
        });
        // The port is bound before the thread starts, so the address is known at once and no fixed
        // port can clash.
        base = "http://127.0.0.1:" + std::to_string(server_.bind_to_any_port("127.0.0.1"));
        thread_ = std::jthread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }

    ~WebTest() override {
        // The flag must be raised before the server stops, since a handler still waiting in /stall
        // would keep the server's thread from ending and the join would hang.
        over_ = true;
        over_.notify_all();
        server_.stop();
    }

    WebRequest Await(const WebRequestPtr& request) {
        EXPECT_TRUE(web.WaitUntilIdle(30s));
        EXPECT_TRUE(request->done);
        // A copy, so that the answer outlives the request, which callers often pass as a
        // temporary.
        return *request;
    }

    Web web;
    std::string base;
    std::atomic<int> busyHits = 0;

private:
    httplib::Server server_;
    std::atomic<bool> over_ = false;
    std::jthread thread_;
};

TEST_F(WebTest, PostsAnyBytesToThisMachinePastAProxy) {
    // The explicit length of 17 bytes keeps the zero byte and the "!" behind it, which a plain
    // literal would lose.
    const std::string value("1+1=2 & 玩家%\0!", 17);
    // A request sent through this proxy would fail, so success shows that it went straight to the
    // server.
    setenv("http_proxy", "http://127.0.0.1:1", 1);
    const WebRequest answer = Await(web.Post(base + "/echo", {{"first", ""}, {"a&b", value}}));
    unsetenv("http_proxy");
    EXPECT_EQ(answer.error, "");
    EXPECT_EQ(answer.body, value);
    EXPECT_EQ(answer.progress, 1);
}

TEST_F(WebTest, FollowsRedirectsAndBoundsTheAnswer) {
    // The limit is inclusive: 100,000 bytes pass at a limit of 100,000 and fail at 99,999, where
    // nothing of the body is kept.
    EXPECT_EQ(Await(web.Get(base + "/to?url=/large", {.maxBytes = 100'000})).body.size(), 100'000U);
    const WebRequest tooLarge = Await(web.Get(base + "/large", {.maxBytes = 99'999}));
    EXPECT_NE(tooLarge.error, "");
    EXPECT_EQ(tooLarge.body, "");
}

TEST_F(WebTest, EveryFailureEndsWithAnError) {
    // The status is the last one received, so a redirect to a file address that is not followed
    // leaves 302, and 0 means that no HTTP answer came.
    const std::vector<std::pair<std::string, long>> cases{
        {base + "/missing", 404},  {base + "/to?url=file:///etc/passwd", 302},
        {"file:///etc/passwd", 0}, {"http://127.0.0.1:1/", 0},
        {"not an address", 0},     {"", 0},
        {base + "/stall", 0}};
    for (const auto& [url, status] : cases) {
        // Only the stalled address is meant to run into its time limit; the others get ample time.
        const WebRequest answer = Await(web.Get(url, {.timeout = url.ends_with("stall") ? 1s : 30s}));
        EXPECT_NE(answer.error, "") << url;
        EXPECT_EQ(answer.status, status) << url;
        EXPECT_EQ(answer.body, "") << url;
    }
}

TEST_F(WebTest, AStalledRequestHoldsUpNoOtherAndEndsWhenLetGo) {
    WebRequestPtr stalled = web.Get(base + "/stall");
    const WebRequestPtr other = web.Get(base + "/large");
    while (!other->done) EXPECT_FALSE(web.WaitUntilIdle(5ms));
    EXPECT_EQ(web.PendingCount(), 1);
    stalled.reset();
    // No waiting is allowed here: dropping the last pointer must already have ended the request.
    EXPECT_TRUE(web.WaitUntilIdle(0ms));
}

TEST_F(WebTest, ABusyServerIsAskedAgainAfterTheWaitItNames) {
    // `hits` is the number of requests the server should see, `least` the shortest time they may
    // take together. With times=2 and an unreadable wait that is three requests and two waits of
    // one second.
    struct Case {
        std::string query;
        int hits;
        std::chrono::seconds least;
    };
    // No readable Retry-After counts as one second.
    for (const auto& [query, hits, least] :
         {Case{"times=1&after=2", 2, 2s}, Case{"times=2&after=soon", 3, 2s},
          Case{"times=1&after=1&too_many", 2, 1s}}) {
        busyHits = 0;
        const auto start = Clock::now();
        const WebRequestPtr request = web.Get(base + "/busy?" + query);
        // The wait is spent between frames, not in one.
        Clock::duration longestFrame{};
        // Polls by hand instead of waiting until idle, so that each Poll can be timed.
        while (!request->done && Clock::now() - start < 30s) {
            const auto frame = Clock::now();
            web.Poll();
            longestFrame = std::max(longestFrame, Clock::now() - frame);
            std::this_thread::sleep_for(5ms);
        }
        // The shortest wait is one second, so a Poll that slept through it would exceed this
        // bound.
        EXPECT_LT(longestFrame, 500ms) << query;
        const WebRequest answer = Await(request);
        EXPECT_GE(Clock::now() - start, least) << query;
        EXPECT_EQ(answer.error, "") << query;
        EXPECT_EQ(answer.status, 200) << query;
        EXPECT_EQ(answer.body, "in") << query;
        EXPECT_EQ(answer.progress, 1) << query;
        EXPECT_EQ(busyHits, hits) << query;
    }
}

TEST_F(WebTest, AServerThatStaysBusyFailsTheRequestOnceTheTriesOrItsTimeRunOut) {
    struct Case {
        std::string query;
        std::chrono::seconds timeout;
        int hits;
    };
    // Without a named wait the client gives up after four requests. A named wait of two seconds
    // does not fit into a limit of one, so no second request is sent, and the busy answer's own
    // status and body remain.
    for (const auto& [query, timeout, hits] : {Case{"times=99", 30s, 4}, Case{"times=99&after=2", 1s, 1},
                                               Case{"times=99&after=2&too_many", 1s, 1}}) {
        busyHits = 0;
        const WebRequest answer = Await(web.Get(base + "/busy?" + query, {.timeout = timeout}));
        const long status = query.ends_with("too_many") ? 429 : 503;
        EXPECT_EQ(answer.error, "HTTP status " + std::to_string(status)) << query;
        EXPECT_EQ(answer.status, status) << query;
        EXPECT_EQ(answer.body, "busy") << query;
        EXPECT_EQ(busyHits, hits) << query;
    }
}

TEST_F(WebTest, ARequestWaitingOnABusyServerEndsWhenLetGo) {
    WebRequestPtr request = web.Get(base + "/busy?times=1&after=1");
    while (busyHits == 0) web.WaitUntilIdle(5ms);
    // Gives the client a chance to take in the busy answer before the request is dropped.
    web.Poll();
    request.reset();
    EXPECT_TRUE(web.WaitUntilIdle(0ms));
    // Longer than the named wait of one second, so a retry left behind would be due by the next
    // Poll.
    std::this_thread::sleep_for(1500ms);
    web.Poll();
    EXPECT_EQ(busyHits, 1);
}

}  // namespace
}  // namespace engine
