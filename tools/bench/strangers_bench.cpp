#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <fmt/core.h>

#include "protocol/action_names.h"
#include "protocol/digest.h"
#include "protocol/form.h"
#include "server/server.h"
#include "strangers.h"
#include "strangers/crowd.h"
#include "strangers/tricklers.h"

namespace bench {
namespace {

constexpr char kHashKey[] = "benchmark";
constexpr char kHead[] = "POST /pomquill_tw/v7/ HTTP/1.1\r\nHost: a\r\n";
/// More than the server holds from each address, and from 8 of them more than it holds in all.
constexpr int kEach = 70;
constexpr auto kEvery = std::chrono::seconds(3);

/// A whole request of the action, signed as the game signs it, that keeps its connection or ends it.
std::string Whole(const char* action, bool keep) {
    const protocol::Form form{{"action", action}, {"token", ""}, {"version", "7"}};
    const std::string body = protocol::EncodeForm(protocol::Signed(form, kHashKey));
    return fmt::format("{}{}Content-Type: {}\r\nContent-Length: {}\r\n\r\n{}", kHead,
                       keep ? "" : "Connection: close\r\n", protocol::kFormContentType, body.size(), body);
}

std::string VersionCheck(bool keep = true) {
    return Whole(protocol::action::kSystemCheckVersion, keep);
}

struct Attack {
    const char* name;
    /// What each stranger sends before a byte every 3 s.
    std::string start;
    /// Whether the player keeps its connection.
    bool kept = true;
};

std::vector<Attack> Attacks() {
    const std::string slowBody = fmt::format("{}Content-Length: 100\r\n\r\n", kHead);
    std::string pipelined;
    for (int i = 0; i < 100; ++i) pipelined += VersionCheck();
    // Anyone may sign, and a durable write keeps its connection in the backend for as long as it waits.
    std::string writes;
    for (int i = 0; i < 50; ++i) writes += Whole(protocol::action::kUserRegister, true);
    return {
        {"slow bodies", slowBody},
        {"slow bodies, a connection for each check", slowBody, false},
        {"slow bodies after an answer", VersionCheck() + slowBody},
        {"slow heads", fmt::format("{}X-Slow: ", kHead)},
        {"100 pipelined checks, then a slow head", pipelined},
        {"50 pipelined signed writes, a connection for each check", writes, false},
    };
}

std::chrono::milliseconds Median(std::vector<std::chrono::milliseconds> waits) {
    if (waits.empty()) return {};
    std::nth_element(waits.begin(), waits.begin() + static_cast<std::ptrdiff_t>(waits.size() / 2),
                     waits.end());
    return waits[waits.size() / 2];
}

}  // namespace

void MeasureStrangers(int seconds) {
    if (strangers::RaiseOpenFileLimit() < 4 * 8 * kEach)
        throw std::runtime_error("too few files may be open");
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("pomquill-" + protocol::RandomHex(8) + ".db");
    {
        const server::Server pomquill({.database = file, .hashKey = kHashKey},
                                      {.workerThreads = server::kSharedServerThreads});
        for (const Attack& attack : Attacks()) {
            std::vector<std::string> from;
            for (int i = 1; i <= 8; ++i) from.push_back(fmt::format("127.0.6.{}", i));
            const strangers::Tricklers tricklers(pomquill.Port(), from, kEach, attack.start, kEvery);
            std::this_thread::sleep_for(std::chrono::seconds(1));
            const strangers::Asked asked =
                strangers::AskAgainAndAgain(pomquill.Port(), VersionCheck(attack.kept),
                                            std::chrono::milliseconds(100), std::chrono::seconds(seconds));
            fmt::print(
                "{:42}: {} of {} checks answered, median wait {} ms, longest {} ms, the player's kept "
                "connection "
                "closed {} times, {} strangers' connections\n",
                attack.name, asked.answered, asked.asked, Median(asked.waits).count(), asked.longest.count(),
                asked.closedBetween, tricklers.Opened());
        }
    }
    for (const char* end : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + end);
}

}  // namespace bench
