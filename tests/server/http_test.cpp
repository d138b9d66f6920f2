#include <fstream>
#include <future>
#include <thread>

#include <fmt/core.h>
#include <httplib.h>
#include <poll.h>

#include "backend_fixture.h"
#include "server/server.h"
#include "server/storage/database.h"
#include "strangers/crowd.h"

namespace server {
namespace {

using strangers::Crowd;

httplib::Result Post(const Server& server, const std::string& body, const char* path = "/pomquill_tw/v7/") {
    httplib::Client client("127.0.0.1", server.Port());
    client.set_read_timeout(60s);
    return client.Post(path, body, protocol::kFormContentType);
}

TEST(Http, TakesASavedGameButNothingOversizedOrMisaddressed) {
    const Server server(kInMemory);
    const std::string token =
        json::parse(Post(server, RequestBody("", "user_register"))->body)["payload"]["token"];
    const auto upload = [&](std::size_t bytes) {
        const json record{{"gameData", std::string(bytes, 'x')}};
        return Outcome(Post(server, RequestBody(token, "user_update", {{"data", record.dump()}}))->body);
    };
    EXPECT_EQ(upload(60'000), "ok");
    // Refused without being kept, however large.
    for (const std::size_t bytes : {kMaxRequestBytes + 100'000, 5 * kMaxRequestBytes})
        EXPECT_EQ(upload(bytes), "common_2") << bytes;
    for (const char* path : {"/other_game/v7/", "/"})
        EXPECT_EQ(Post(server, RequestBody("", "system_ping"), path)->status, 404) << path;
}

TEST(Http, AStalledClientHoldsUpNeitherOthersNorTheStop) {
    std::optional<Crowd> stalled;
    {
        const Server server(kInMemory);
        stalled.emplace(server.Port(), 1);
        stalled->Send("POST /pomquill_tw/v7/ HTTP/1.1\r\nContent-Length: 500\r\n\r\naction=");
        EXPECT_EQ(Outcome(Post(server, RequestBody("", "system_ping"))->body), "ok");
    }
    EXPECT_EQ(stalled->Answer(), "HTTP/1.1 400");
}

TEST(Http, ADownloadThatIsTakenSlowlyHoldsUpTheStopOnlyForItsGrace) {
    const TemporaryFolder folder;
    std::ofstream(folder.path / "large") << std::string(std::size_t{20} << 20U, 'b');
    Options options = kInMemory;
    options.bundleFolder = folder.path;
    const Limits limits{.grace = 300ms};
    auto server = std::make_unique<Server>(options, Listener{.limits = limits});
    Crowd client(server->Port(), 1);
    client.Send("GET /bundles/large HTTP/1.1\r\n\r\n");
    std::thread reader([&client] {
        char bytes[4096];
        const auto giveUp = std::chrono::steady_clock::now() + 10s;
        while (read(client.Socket(), bytes, sizeof bytes) > 0 && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(20ms);
    });
    std::this_thread::sleep_for(200ms);
    const auto stopping = std::chrono::steady_clock::now();
    server.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - stopping, limits.grace + 500ms);
    reader.join();
}

TEST(Http, AnUploadThatWasOvertakenDoesNotReplaceTheNewerSave) {
    const Server server(kInMemory);
    const auto call = [&](const std::string& token, const char* action, const json& fields) {
        return json::parse(Post(server, RequestBody(token, action, fields))->body)["payload"];
    };
    const std::string token = call("", "user_register", {})["token"];
    call(token, "user_bind", {{"value", "ann"}});

    const std::string older = RequestBody(token, "user_update", {{"data", R"({"save":1})"}});
    Crowd slow(server.Port(), 1);
    slow.Send("POST /pomquill_tw/v7/ HTTP/1.1\r\nContent-Length: " + std::to_string(older.size()) +
              "\r\n\r\n" + older.substr(0, older.size() - 1));
    // The server holds body bytes only once it has read the head, which is when the upload's turn is taken.
    for (int tries = 0; server.HeldBodyBytes() == 0 && tries < 500; ++tries)
        std::this_thread::sleep_for(10ms);
    ASSERT_GT(server.HeldBodyBytes(), 0U);
    call(token, "user_update", {{"data", R"({"save":2})"}});
    slow.Send(older.substr(older.size() - 1));
    EXPECT_EQ(slow.Answer(), "HTTP/1.1 200");
    EXPECT_EQ(call("", "user_load", {{"value", "ann"}})["data"], R"({"save":2})");
}

/// What the answers that come on a connection until the server closes it say: the outcome of one with
/// status 200, else its status, and "still open" when the server has not closed it within a second.
std::vector<std::string> AnswersUntilClosed(int client) {
    std::string received;
    pollfd watched{.fd = client, .events = POLLIN};
    char bytes[4096];
    ssize_t count = 1;
    while (count > 0 && poll(&watched, 1, 1000) > 0) {
        count = read(client, bytes, sizeof bytes);
        received.append(bytes, std::max<ssize_t>(count, 0));
    }
    std::vector<std::string> answers;
    for (std::size_t end = 0; (end = received.find("\r\n\r\n")) != std::string::npos;) {
        const std::string head = received.substr(0, end);
        const std::size_t field = head.find("Content-Length: ");
        const std::size_t length = field == std::string::npos ? 0 : std::stoul(head.substr(field + 16));
        const std::string status = head.substr(9, 3);
        answers.push_back(status == "200" ? Outcome(received.substr(end + 4, length)) : "status " + status);
        received.erase(0, end + 4 + length);
    }
    if (count > 0) answers.emplace_back("still open");
    return answers;
}

TEST(Http, KeepsAConnectionForTheNextRequestUntilTheClientEndsIt) {
    const Server server(kInMemory);
    const std::string body = RequestBody("", "system_ping");
    const auto post = [&](const char* connection) {
        return fmt::format("POST /pomquill_tw/v7/ HTTP/1.1\r\nConnection: {}\r\nContent-Length: {}\r\n\r\n{}",
                           connection, body.size(), body);
    };
    // The second and third come in one piece with the first.
    Crowd client(server.Port(), 1);
    client.Send(post("keep-alive"));
    std::this_thread::sleep_for(50ms);
    client.Send(post("keep-alive") + post("close"));
    EXPECT_EQ(AnswersUntilClosed(client.Socket()), (std::vector<std::string>{"ok", "ok", "ok"}));
}

// Beyond a few, requests sent before their answers wait for their connection's turn, and still come
// back in the order sent.
TEST(Http, AnswersManyRequestsSentAtOnceInTheirOrder) {
    const Server server(kInMemory);
    const auto post = [&](const char* action, const char* connection) {
        const std::string body = RequestBody("", action);
        return fmt::format("POST /pomquill_tw/v7/ HTTP/1.1\r\nConnection: {}\r\nContent-Length: {}\r\n\r\n{}",
                           connection, body.size(), body);
    };
    std::string requests;
    std::vector<std::string> expected;
    for (int i = 1; i <= 30; ++i) {
        const bool ping = i % 3 != 0;
        requests += post(ping ? "system_ping" : "no_such_action", i < 30 ? "keep-alive" : "close");
        expected.emplace_back(ping ? "ok" : "common_2");
    }
    Crowd client(server.Port(), 1);
    client.Send(requests);
    EXPECT_EQ(AnswersUntilClosed(client.Socket()), expected);
}

TEST(Http, RefusesAtOnceABodyWhoseChunksPassTheLargestRequest) {
    const Server server(kInMemory);
    std::string manyChunks;
    for (std::size_t sent = 0; sent <= kMaxRequestBytes; sent += 0x10000)
        manyChunks += "10000\r\n" + std::string(0x10000, 'x') + "\r\n";
    const struct {
        const char* what;
        std::string body;
    } cases[] = {
        {"one large chunk, partly sent", "400000\r\n" + std::string(1'600'000, 'x')},
        {"a chunk whose size passes every bound", "ffffffffffffffff\r\n" + std::string(1000, 'x')},
        {"chunks that pass it together", manyChunks},
    };
    for (const auto& [what, body] : cases) {
        Crowd client(server.Port(), 1);
        client.Send("POST /pomquill_tw/v7/ HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n" + body);
        EXPECT_EQ(AnswersUntilClosed(client.Socket()), std::vector<std::string>{"common_2"}) << what;
    }
}

TEST(Http, LetsAClientSendTheBodyItAsksLeaveForAndRefusesBytesBeyondABody) {
    const Server server(kInMemory, {.limits = {.head = 300ms}});
    const std::string body = RequestBody("", "system_ping");
    const std::string head = "POST /pomquill_tw/v7/ HTTP/1.1\r\nExpect: 100-continue\r\nContent-Length: ";
    {
        Crowd client(server.Port(), 1);
        client.Send(fmt::format("{}{}\r\n\r\n", head, body.size()));
        pollfd watched{.fd = client.Socket(), .events = POLLIN};
        EXPECT_EQ(poll(&watched, 1, 500), 1) << "no leave to send the body";
        // Bytes that make no request within the time of a head are refused.
        client.Send(body + "GARBAGE");
        EXPECT_EQ(AnswersUntilClosed(client.Socket()),
                  (std::vector<std::string>{"status 100", "ok", "status 400"}));
    }
    Crowd client(server.Port(), 1);
    client.Send(fmt::format("{}{}\r\n\r\n", head, kMaxRequestBytes + 1));
    EXPECT_EQ(AnswersUntilClosed(client.Socket()), std::vector<std::string>{"common_2"});
}

// A body whose end the server cannot tell is refused, lest what follows it be taken for another request;
// one empty line after a body is what some clients send, and is passed over.
TEST(Http, RefusesACodingWithoutAFinalChunkAndPassesOverOneEmptyLineAfterABody) {
    const Server server(kInMemory, {.limits = {.head = 300ms}});
    const std::string body = RequestBody("", "system_ping");
    const std::string ping =
        fmt::format("POST /pomquill_tw/v7/ HTTP/1.1\r\nContent-Length: {}\r\n\r\n{}", body.size(), body);
    const std::string hidden = "GET /bundles/none HTTP/1.1\r\nConnection: close\r\n\r\n";
    const struct {
        const char* what;
        std::string sent;
        std::vector<std::string> answers;
    } cases[] = {
        {"a coding of its own",
         "POST /pomquill_tw/v7/ HTTP/1.1\r\nTransfer-Encoding: gzip\r\n\r\nabc" + hidden,
         {"status 400"}},
        {"chunked before another coding",
         "POST /pomquill_tw/v7/ HTTP/1.1\r\nTransfer-Encoding: chunked, identity\r\n\r\n" + hidden,
         {"status 400"}},
        {"one empty line", ping + "\r\n" + hidden, {"ok", "status 404"}},
        {"two empty lines", ping + "\r\n\r\n" + hidden, {"ok", "status 400"}},
    };
    for (const auto& [what, sent, answers] : cases) {
        Crowd client(server.Port(), 1);
        client.Send(sent);
        EXPECT_EQ(AnswersUntilClosed(client.Socket()), answers) << what;
    }
}

// A writer that holds the database, as a long upload does, keeps neither a read nor a refusal waiting, even
// on a server of one thread; and a read sees what was answered before it.
TEST(Http, ReadsAndRefusalsAreAnsweredWhileAWriterHoldsTheDatabase) {
    const TemporaryFolder folder;
    Options options = kInMemory;
    options.database = folder.path / "server.db";
    const Server server(options, {.workerThreads = 1});
    const json registered = json::parse(Post(server, RequestBody("", "user_register"))->body)["payload"];
    const std::string token = registered["token"];

    Database holder(options.database);
    std::optional<Transaction> held(holder);
    std::future<std::string> uploaded = std::async(std::launch::async, [&] {
        return Outcome(Post(server, RequestBody(token, "user_update", {{"data", "{}"}}))->body);
    });
    std::this_thread::sleep_for(200ms);

    const auto asked = std::chrono::steady_clock::now();
    const std::string checked = Post(server, RequestBody(token, "system_check_version"))->body;
    EXPECT_EQ(Outcome(checked), "ok");
    EXPECT_EQ(json::parse(checked)["payload"].value("uid", json()), registered["uid"]);
    protocol::Form forged = *protocol::DecodeForm(RequestBody(token, "system_ping"));
    forged["hash"] = std::string(forged["hash"].size(), '0');
    EXPECT_EQ(Outcome(Post(server, protocol::EncodeForm(forged))->body), "common_1");
    EXPECT_LT(std::chrono::steady_clock::now() - asked, 1s);
    EXPECT_EQ(uploaded.wait_for(0s), std::future_status::timeout) << "the upload cannot have been stored yet";

    held.reset();
    EXPECT_EQ(uploaded.get(), "ok");
}

// Answers that the backend's threads hand back while the server stops, on a file that readers share and in
// memory, where the writer alone answers: each is written, or its client closed, and none outlives the
// server. The stop comes at a different moment of their answering in each round.
TEST(Http, StopsWhileTheBackendHandsBackAnswers) {
    const TemporaryFolder folder;
    Options onFile = kInMemory;
    onFile.database = folder.path / "server.db";
    const std::string body = RequestBody("", "system_ping");
    const std::string request =
        fmt::format("POST /pomquill_tw/v7/ HTTP/1.1\r\nContent-Length: {}\r\n\r\n{}", body.size(), body);
    for (const Options& options : {kInMemory, onFile}) {
        for (int round = 0; round < 60; ++round) {
            std::optional<Crowd> clients;
            {
                const Server server(options, {.workerThreads = 2});
                clients.emplace(server.Port(), 8);
                clients->Send(request);
                std::this_thread::sleep_for(std::chrono::microseconds(round % 12 * 40));
            }
            EXPECT_EQ(clients->Closed(1s, 8), 8);
        }
    }
}

TEST(Http, RefusesToStartWithoutAKeyADatabaseOrItsPort) {
    const TemporaryFolder folder;
    const std::string damaged(5000, '?');
    std::ofstream(folder.path / "damaged.db") << damaged;
    EXPECT_THROW(Server({.database = ":memory:"}), std::runtime_error);
    for (const char* file : {"damaged.db", "missing/folder.db"})
        EXPECT_THROW(Server({.database = folder.path / file, .hashKey = kHashKey}), std::runtime_error)
            << file;
    EXPECT_EQ(ReadFile(folder.path / "damaged.db"), damaged);

    const Server first(kInMemory);
    EXPECT_THROW(Server(kInMemory, {.port = first.Port()}), std::runtime_error);
}

}  // namespace
}  // namespace server
