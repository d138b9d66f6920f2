#include <algorithm>
#include <chrono>
#include <filesystem>
#include <future>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <fmt/core.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "protocol/action_names.h"
#include "protocol/digest.h"
#include "requests.h"
#include "server/server.h"
#include "strangers.h"
#include "strangers/crowd.h"
#include "strangers/exchange.h"
#include "strangers/players.h"
#include "strangers/tricklers.h"

namespace bench {
namespace {

using namespace std::chrono_literals;
using strangers::Way;

constexpr auto kCheckEvery = 100ms;
/// For the strangers to connect and begin before the players are timed beside them.
constexpr auto kStrangersStart = 2s;

struct Kind {
    const char* name;
    const char* says;
    std::vector<int> addresses;
    int each;
    Way way;
};

std::string Many(const std::string& request, int count) {
    std::string many;
    for (int i = 0; i < count; ++i) many += request;
    return many;
}

std::vector<Kind> Kinds() {
    const std::string ping = WholeRequest(SignedBody(protocol::action::kSystemPing));
    const std::string slowBody = fmt::format("POST {} HTTP/1.1\r\nContent-Length: 100000\r\n\r\n", kPath);
    const std::vector<int> crowds{512, 1024, 2048};
    return {
        {"bodies",
         "a signed ping, and once answered a body of 100,000 bytes, a byte a second",
         crowds,
         1,
         {.batch = ping, .answers = 1, .then = slowBody, .every = 1s}},
        {"unanswered-bodies",
         "a body of 100,000 bytes, a byte a second, unanswered before",
         {1024},
         1,
         {.then = slowBody, .every = 1s}},
        {"pings",
         "100 signed pings at once, again once answered",
         crowds,
         1,
         {.batch = Many(ping, 100), .answers = 100, .again = true}},
        {"heads",
         "a head, a byte every 3 s",
         crowds,
         1,
         {.then = fmt::format("POST {} HTTP/1.1\r\nX-Slow: ", kPath), .every = 3s}},
        // Anyone may sign, and a durable write keeps its connection in the backend for as long as it waits.
        {"writes",
         "50 signed user_register at once, again once answered",
         {256},
         4,
         {.batch = Many(WholeRequest(SignedBody(protocol::action::kUserRegister)), 50),
          .answers = 50,
          .again = true}},
    };
}

/// Each of `count` addresses of a block of loopback ones of its own.
std::vector<std::string> StrangerAddresses(int count) {
    std::vector<std::string> from;
    from.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) from.push_back(fmt::format("127.10.{}.{}", i / 250, i % 250 + 1));
    return from;
}

/// Players registered on the server, each from an address of its own, who upload their saves.
std::vector<strangers::Player> Uploaders(int port, int count) {
    std::vector<strangers::Player> players;
    for (int i = 0; i < count; ++i) {
        const std::string from = fmt::format("127.0.3.{}", i + 1);
        const auto deadline = strangers::Clock::now() + 5s;
        const int client = strangers::Connect(port, from, deadline);
        std::optional<strangers::Answer> answer;
        if (client >= 0 &&
            strangers::SendAll(client, WholeRequest(SignedBody(protocol::action::kUserRegister)), deadline))
            answer = strangers::ReadAnswer(client, deadline);
        if (client >= 0) close(client);
        if (!answer || !answer->succeeded) throw std::runtime_error("a player could not register");
        const std::string token = nlohmann::json::parse(answer->body)["payload"]["token"].get<std::string>();
        players.push_back({from, [token](int round) {
                               return WholeRequest(
                                   SignedBody(protocol::action::kUserUpdate, token, SavePayload(round)));
                           }});
    }
    return players;
}

/// A database file of its own for each case, removed however the case ends.
struct DatabaseFile {
    DatabaseFile() = default;
    ~DatabaseFile() {
        std::error_code ignored;
        for (const char* end : {"", "-wal", "-shm"}) std::filesystem::remove(path.string() + end, ignored);
    }
    DatabaseFile(const DatabaseFile&) = delete;
    DatabaseFile& operator=(const DatabaseFile&) = delete;

    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("pomquill-" + protocol::RandomHex(8) + ".db");
};

std::chrono::milliseconds Median(std::vector<std::chrono::milliseconds> waits) {
    if (waits.empty()) return {};
    std::nth_element(waits.begin(), waits.begin() + static_cast<std::ptrdiff_t>(waits.size() / 2),
                     waits.end());
    return waits[waits.size() / 2];
}

void PrintHeader() {
    fmt::print(
        "| Kind | Addresses × connections | Checks answered | Refused | Longest, median check | Kept "
        "connections closed | Uploads a second alone, beside | Uploads refused | Strangers' connections, "
        "answers |\n|---|---|---|---|---|---|---|---|---|\n");
}

void MeasureCase(const Kind& kind, int addresses, int each, const StrangersRun& run) {
    // The server is in this process, so each connection costs two files.
    const int needed = 2 * (addresses * each + run.players) + 256;
    if (const int limit = strangers::RaiseOpenFileLimit(); limit < needed) {
        fmt::print(
            "| {} | {} × {} | cannot run: the hard limit of open files, {}, is below the {} needed |\n",
            kind.name, addresses, each, limit, needed);
        return;
    }
    const DatabaseFile file;
    // The registrations of an address are bounded as pomquill-server bounds them. Its bound of requests a
    // second is left off, since these players upload as fast as they can, which no player does.
    const server::Server pomquill({.database = file.path,
                                   .hashKey = kHashKey,
                                   .registrationsPerMinute = server::kSharedRegistrationsPerMinute,
                                   .readingThreads = server::kSharedServerThreads},
                                  {.workerThreads = server::kSharedServerThreads});
    // They keep their connections from uploading alone to uploading beside the strangers.
    strangers::Players players(pomquill.Port(), Uploaders(pomquill.Port(), run.players));
    const std::chrono::seconds during(run.seconds);
    const strangers::Played alone = players.Play(during);

    const strangers::Tricklers tricklers(pomquill.Port(), StrangerAddresses(addresses), each, kind.way);
    std::this_thread::sleep_for(kStrangersStart);
    auto uploading = std::async(std::launch::async, [&] { return players.Play(during); });
    const strangers::Asked asked = strangers::AskAgainAndAgain(
        pomquill.Port(), WholeRequest(SignedBody(protocol::action::kSystemCheckVersion), false), kCheckEvery,
        during);
    const strangers::Played beside = uploading.get();
    fmt::print("| {} | {} × {} | {} of {} | {} | {} and {} ms | {} | {:.0f} and {:.0f} | {} | {} and {} |\n",
               kind.name, addresses, each, asked.answered, asked.asked, asked.refused, asked.longest.count(),
               Median(asked.waits).count(), alone.closedAfterAnswer + beside.closedAfterAnswer,
               alone.SucceededASecond(), beside.SucceededASecond(), beside.refused, tricklers.Opened(),
               tricklers.Answered());
    std::fflush(stdout);
}

}  // namespace

std::string StrangerKinds() {
    std::string kinds;
    for (const Kind& kind : Kinds()) {
        kinds += fmt::format("  {:18} {}, {} × {} by default\n", kind.name, kind.says,
                             fmt::join(kind.addresses, ", "), kind.each);
    }
    return kinds;
}

void MeasureStrangers(const StrangersRun& run) {
    const std::vector<Kind> kinds = Kinds();
    if (run.kind != "all" &&
        std::none_of(kinds.begin(), kinds.end(), [&](const Kind& kind) { return run.kind == kind.name; }))
        throw std::runtime_error("no kind of strangers called " + run.kind);
    PrintHeader();
    for (const Kind& kind : kinds) {
        if (run.kind != "all" && run.kind != kind.name) continue;
        const std::vector<int> addresses =
            run.addresses > 0 ? std::vector<int>{run.addresses} : kind.addresses;
        for (const int count : addresses) MeasureCase(kind, count, run.each > 0 ? run.each : kind.each, run);
    }
}

}  // namespace bench
