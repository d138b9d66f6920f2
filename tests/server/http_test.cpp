#include <fstream>
#include <thread>

#include <fmt/core.h>
#include <httplib.h>
#include <poll.h>

#include "backend_fixture.h"
#include "server/server.h"

namespace server {
namespace {

httplib::Result Post(const Server& server, const std::string& body, const char* path = "/pomquill_tw/v7/") {
    httplib::Client client("127.0.0.1", server.Port());
    client.set_read_timeout(60s);
    return client.Post(path, body, protocol::kFormContentType);
}

/// A connection that sends `text` and then falls silent.
int Stall(const Server& server, std::string_view text) {
    const int client = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{
        .sin_family = AF_INET, .sin_port = htons(server.Port()), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    EXPECT_EQ(connect(client, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    EXPECT_EQ(write(client, text.data(), text.size()), std::ssize(text));
    return client;
}

std::string StatusAndClose(int client) {
    char answer[12];
    const ssize_t count = read(client, answer, sizeof answer);
    close(client);
    return {answer, answer + std::max<ssize_t>(count, 0)};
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
    EXPECT_EQ(upload(kMaxRequestBytes + 100'000), "common_2");
    for (const char* path : {"/other_game/v7/", "/"})
        EXPECT_EQ(Post(server, RequestBody("", "system_ping"), path)->status, 404) << path;
}

TEST(Http, AStalledClientHoldsUpNeitherOthersNorTheStop) {
    int stalled = -1;
    {
        const Server server(kInMemory);
        stalled = Stall(server, "POST /pomquill_tw/v7/ HTTP/1.1\r\nContent-Length: 500\r\n\r\naction=");
        EXPECT_EQ(Outcome(Post(server, RequestBody("", "system_ping"))->body), "ok");
    }
    EXPECT_EQ(StatusAndClose(stalled), "HTTP/1.1 400");
}

TEST(Http, AnUploadThatWasOvertakenDoesNotReplaceTheNewerSave) {
    const Server server(kInMemory);
    const auto call = [&](const std::string& token, const char* action, const json& fields) {
        return json::parse(Post(server, RequestBody(token, action, fields))->body)["payload"];
    };
    const std::string token = call("", "user_register", {})["token"];
    call(token, "user_bind", {{"value", "ann"}});

    const std::string older = RequestBody(token, "user_update", {{"data", R"({"save":1})"}});
    const int slow =
        Stall(server, "POST /pomquill_tw/v7/ HTTP/1.1\r\nPomquill-Arrival: 99\r\nContent-Length: " +
                          std::to_string(older.size()) + "\r\n\r\n");
    call(token, "user_update", {{"data", R"({"save":2})"}});
    EXPECT_EQ(write(slow, older.data(), older.size()), std::ssize(older));
    EXPECT_EQ(StatusAndClose(slow), "HTTP/1.1 200");
    EXPECT_EQ(call("", "user_load", {{"value", "ann"}})["data"], R"({"save":2})");
}

/// The bodies of the answers that come on a connection until the server closes it, and "still open"
/// when it has not within a second.
std::vector<std::string> AnswersUntilClosed(int client) {
    std::string received;
    pollfd watched{.fd = client, .events = POLLIN};
    char bytes[4096];
    ssize_t count = 1;
    while (count > 0 && poll(&watched, 1, 1000) > 0) {
        count = read(client, bytes, sizeof bytes);
        received.append(bytes, std::max<ssize_t>(count, 0));
    }
    close(client);
    std::vector<std::string> answers;
    for (std::size_t end = 0; (end = received.find("\r\n\r\n")) != std::string::npos;) {
        const std::size_t length = std::stoul(received.substr(received.find("Content-Length: ") + 16));
        answers.push_back(received.substr(end + 4, length));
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
    const int client = Stall(server, post("keep-alive"));
    std::this_thread::sleep_for(50ms);
    const std::string more = post("keep-alive") + post("close");
    EXPECT_EQ(write(client, more.data(), more.size()), std::ssize(more));
    const std::vector<std::string> answers = AnswersUntilClosed(client);
    ASSERT_EQ(answers.size(), 3U);
    for (const std::string& answer : answers) EXPECT_EQ(Outcome(answer), "ok");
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
