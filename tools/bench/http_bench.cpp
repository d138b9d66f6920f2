#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <numeric>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <httplib.h>
#include <nlohmann/json.hpp>
#include <sys/resource.h>

#include "http.h"
#include "protocol/action_names.h"
#include "protocol/digest.h"
#include "protocol/form.h"
#include "requests.h"
#include "server/backend.h"
#include "server/server.h"
#include "server_program.h"
#include "strangers/crowd.h"

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;
/// Under the server's bound for one address, so that none of the idle connections is given up.
constexpr int kIdlePerAddress = 32;
/// How many times signed and refused pings take turns.
constexpr int kTurns = 3;

std::string PingBody() {
    return SignedBody(protocol::action::kSystemPing);
}

/// A ping whose signature is wrong: the same HTTP path, refused before the backend's database.
std::string RefusedPingBody() {
    protocol::Form form =
        protocol::Signed({{"action", protocol::action::kSystemPing}, {"token", ""}}, kHashKey);
    form["hash"] = std::string(form["hash"].size(), '0');
    return protocol::EncodeForm(form);
}

/// Connections that send nothing, from as many loopback addresses as they need.
std::vector<std::unique_ptr<strangers::Crowd>> IdleConnections(int port, int count) {
    std::vector<std::unique_ptr<strangers::Crowd>> crowds;
    for (int address = 1; count > 0; ++address, count -= kIdlePerAddress) {
        const std::string from = fmt::format("127.0.2.{}", address);
        crowds.push_back(
            std::make_unique<strangers::Crowd>(port, std::min(count, kIdlePerAddress), from.c_str()));
    }
    return crowds;
}

/// Prints the median and the worst of 50 version checks, each on a new connection.
void MeasureVersionChecks(int port, int idle) {
    const auto connections = IdleConnections(port, idle);
    const std::string body = SignedBody(protocol::action::kSystemCheckVersion);
    std::vector<double> waits;
    for (int i = 0; i < 50; ++i) {
        const auto start = Clock::now();
        httplib::Client client("127.0.0.1", port);
        client.set_read_timeout(std::chrono::seconds(60));
        const auto answer = client.Post(kPath, body, protocol::kFormContentType);
        if (!answer || answer->body.find("\"result\":true") == std::string::npos)
            throw std::runtime_error("a version check failed");
        waits.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::sort(waits.begin(), waits.end());
    fmt::print("version check beside {:3} idle connections: median {:.2f} ms, worst {:.2f} ms\n", idle,
               waits[waits.size() / 2], waits.back());
}

double Milliseconds(Clock::duration time) {
    return std::chrono::duration<double, std::milli>(time).count();
}

/// The median, p99 and worst of some waits, in milliseconds.
struct Waits {
    double median = 0;
    double p99 = 0;
    double worst = 0;
};

Waits Summarise(std::vector<double> waits) {
    std::sort(waits.begin(), waits.end());
    return {waits[waits.size() / 2], waits[waits.size() * 99 / 100], waits.back()};
}

/// A player of its own account who uploads a save after another on one kept connection.
class UploadingPlayer {
public:
    /// From an address of its own, as a player is, so that the server's bound for one address is not met.
    UploadingPlayer(int port, int number) : client_("127.0.0.1", port) {
        client_.set_interface(fmt::format("127.0.3.{}", number + 1));
        client_.set_keep_alive(true);
        // As the game's client does: otherwise a body sent after its head waits for the head's
        // acknowledgement, which the server may delay by tens of milliseconds.
        client_.set_tcp_nodelay(true);
        client_.set_read_timeout(std::chrono::seconds(60));
        const auto answer =
            client_.Post(kPath, SignedBody(protocol::action::kUserRegister), protocol::kFormContentType);
        if (!answer) throw std::runtime_error("a player could not register");
        token_ = nlohmann::json::parse(answer->body)["payload"]["token"].get<std::string>();
    }

    /// Uploads until told to stop; returns how many succeeded.
    int UploadUntil(const std::atomic<bool>& stop) {
        int uploads = 0;
        for (int round = 1; !stop; ++round) {
            const auto answer =
                client_.Post(kPath, SignedBody(protocol::action::kUserUpdate, token_, SavePayload(round)),
                             protocol::kFormContentType);
            if (!answer || answer->body.find("\"result\":true") == std::string::npos)
                throw std::runtime_error("an upload failed");
            ++uploads;
        }
        return uploads;
    }

private:
    httplib::Client client_;
    std::string token_;
};

/// What version checks wait, one after another and each on a new connection, while 64 players upload;
/// and how many uploads a second the server takes meanwhile.
struct UploadRun {
    Waits checks;
    double uploadsPerSecond = 0;
};

constexpr int kPlayers = 64;

/// 64 players who upload, each from a thread of its own, until told to stop.
class Uploads {
public:
    explicit Uploads(int port) {
        players_.reserve(kPlayers);
        for (int i = 0; i < kPlayers; ++i) players_.push_back(std::make_unique<UploadingPlayer>(port, i));
        threads_.reserve(kPlayers);
        began_ = Clock::now();
        for (std::size_t i = 0; i < players_.size(); ++i) {
            threads_.emplace_back([this, i] {
                try {
                    counts_[i] = players_[i]->UploadUntil(stop_);
                } catch (...) {
                    const std::scoped_lock lock(troubleMutex_);
                    trouble_ = std::current_exception();
                }
            });
        }
    }
    ~Uploads() { Join(); }
    Uploads(const Uploads&) = delete;
    Uploads& operator=(const Uploads&) = delete;

    /// The uploads a second since they began; throws what went wrong for a player.
    double Stop() {
        Join();
        if (trouble_) std::rethrow_exception(std::exchange(trouble_, nullptr));
        const double elapsed = Milliseconds(Clock::now() - began_) / 1000;
        return std::accumulate(counts_.begin(), counts_.end(), 0) / elapsed;
    }

private:
    void Join() {
        stop_ = true;
        for (std::thread& thread : threads_)
            if (thread.joinable()) thread.join();
    }

    std::vector<std::unique_ptr<UploadingPlayer>> players_;
    std::atomic<bool> stop_ = false;
    std::vector<int> counts_ = std::vector<int>(kPlayers);
    std::vector<std::thread> threads_;
    std::exception_ptr trouble_;
    std::mutex troubleMutex_;
    Clock::time_point began_;
};

/// Uploads a second of 64 players alone.
double MeasureUploadsAlone(int port, int seconds) {
    Uploads uploads(port);
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    return uploads.Stop();
}

UploadRun MeasureBesideUploads(int port, int seconds) {
    Uploads uploads(port);
    const auto began = Clock::now();
    const std::string body = SignedBody(protocol::action::kSystemCheckVersion);
    std::vector<double> waits;
    while (Clock::now() - began < std::chrono::seconds(seconds)) {
        const auto start = Clock::now();
        httplib::Client client("127.0.0.1", port);
        client.set_read_timeout(std::chrono::seconds(60));
        const auto answer = client.Post(kPath, body, protocol::kFormContentType);
        if (!answer || answer->body.find("\"result\":true") == std::string::npos) {
            throw std::runtime_error(fmt::format("a version check failed beside uploads after {}: {}",
                                                 waits.size(),
                                                 answer ? answer->body : httplib::to_string(answer.error())));
        }
        waits.push_back(Milliseconds(Clock::now() - start));
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    const double uploadsPerSecond = uploads.Stop();
    if (waits.size() < 100)
        throw std::runtime_error(fmt::format("only {} version checks beside uploads", waits.size()));
    return {Summarise(std::move(waits)), uploadsPerSecond};
}

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return time.tv_sec + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// The number that follows `label` in wrk's report, in its unit: "us", "ms" and "s" become milliseconds.
double ReadFigure(const std::string& report, const std::string& label) {
    const std::size_t at = report.find(label);
    if (at == std::string::npos) throw std::runtime_error("wrk did not report " + label + ":\n" + report);
    std::size_t end = 0;
    const double number = std::stod(report.substr(at + label.size()), &end);
    const std::string unit = report.substr(at + label.size() + end, 2);
    return unit == "us" ? number / 1000 : unit == "ms" ? number : unit[0] == 's' ? number * 1000 : number;
}

/// Runs wrk from 64 connections, which keep their connection or take one a request, and prints what it
/// measured and the CPU time that this process spent on each request.
double MeasurePings(const char* name, int port, bool keepAlive, int seconds,
                    const std::filesystem::path& script, const std::string& body = PingBody()) {
    const std::string command = fmt::format("wrk -t4 -c64 -d{}s --latency -s {} http://127.0.0.1:{}{} 2>&1",
                                            seconds, script.string(), port, kPath);
    std::ofstream(script) << "wrk.method = 'POST'\nwrk.body = [==[" << body << "]==]\n"
                          << "wrk.headers['Content-Type'] = '" << protocol::kFormContentType << "'\n"
                          << (keepAlive ? "" : "wrk.headers['Connection'] = 'close'\n");
    const double cpuBefore = CpuSeconds();
    const std::unique_ptr<FILE, int (*)(FILE*)> wrk(popen(command.c_str(), "r"), pclose);
    if (!wrk) throw std::runtime_error("cannot run wrk");
    std::string report;
    for (char part[4096]; std::fgets(part, sizeof part, wrk.get());) report += part;
    const double cpu = CpuSeconds() - cpuBefore;
    if (report.find("Non-2xx") != std::string::npos) throw std::runtime_error("pings failed:\n" + report);

    const std::size_t countEnd = report.find(" requests in");
    if (countEnd == std::string::npos) throw std::runtime_error("wrk did not count the requests:\n" + report);
    const std::size_t countStart = report.rfind('\n', countEnd) + 1;
    const double count = std::stod(report.substr(countStart, countEnd - countStart));
    const double rate = ReadFigure(report, "Requests/sec:");
    fmt::print("{:13} {:10}: {:7.0f} pings a second, p99 {:5.2f} ms, {:5.1f} µs of CPU a ping\n", name,
               keepAlive ? "kept" : "one a ping", rate, ReadFigure(report, "99%"), cpu / count * 1e6);
    return rate;
}

/// The plain server's thread, which stops and is joined however a measurement ends.
class ServingThread {
public:
    explicit ServingThread(httplib::Server& plain)
        : plain_(plain), thread_([&plain] { plain.listen_after_bind(); }) {
        while (!plain.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~ServingThread() {
        plain_.stop();
        thread_.join();
    }
    ServingThread(const ServingThread&) = delete;
    ServingThread& operator=(const ServingThread&) = delete;

private:
    httplib::Server& plain_;
    std::thread thread_;
};

/// A temporary folder, removed however a measurement ends.
struct Folder {
    Folder() { std::filesystem::create_directory(path); }
    ~Folder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;

    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("pomquill-" + protocol::RandomHex(8));
};

/// A ping from signed body to answer text, on a database file: the pace that the backend sets for HTTP.
void PingWithoutHttp(benchmark::State& state) {
    const auto file = std::filesystem::temp_directory_path() / ("pomquill-" + protocol::RandomHex(8) + ".db");
    std::optional<server::Backend> backend(server::Options{.database = file, .hashKey = kHashKey});
    const std::string body = PingBody();
    for (auto _ : state) benchmark::DoNotOptimize(backend->Handle(body));
    backend.reset();
    for (const char* end : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + end);
}
BENCHMARK(PingWithoutHttp)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

/// The uploads a second of 64 players alone, of this server and, in turns with it, of an earlier program's
/// when there is one; prints each turn and returns the means.
std::pair<double, double> MeasureUploadsInTurns(int port, const std::filesystem::path& before, int seconds,
                                                const std::filesystem::path& folder) {
    double now = 0;
    double earlier = 0;
    for (int turn = 0; turn < kTurns; ++turn) {
        const double ours = MeasureUploadsAlone(port, seconds);
        now += ours / kTurns;
        fmt::print("64 players alone, now  : {:6.0f} uploads a second\n", ours);
        if (before.empty()) continue;
        const ServerProgram program(before, folder / fmt::format("before-{}.db", turn), kHashKey);
        const double theirs = MeasureUploadsAlone(program.Port(), seconds);
        earlier += theirs / kTurns;
        fmt::print("64 players alone, before: {:6.0f} uploads a second\n", theirs);
    }
    return {now, earlier};
}

/// The mean rates of signed and refused pings, which take turns so that a change in the load of a shared
/// machine falls on both.
std::pair<double, double> MeasurePingsInTurns(int port, int seconds, const std::filesystem::path& script) {
    double signedPings = 0;
    double refusedPings = 0;
    for (int turn = 0; turn < kTurns; ++turn) {
        signedPings += MeasurePings("signed", port, true, seconds, script) / kTurns;
        refusedPings += MeasurePings("refused sig.", port, true, seconds, script, RefusedPingBody()) / kTurns;
    }
    return {signedPings, refusedPings};
}

}  // namespace

void MeasureHttp(int seconds, int readers, const std::filesystem::path& before) {
    const Folder made;
    const std::filesystem::path& folder = made.path;
    const server::Server pomquill(
        {.database = folder / "server.db", .hashKey = kHashKey, .readingThreads = readers},
        // wrk's connections all come from one address, as a proxy's would, and stand for as many players.
        {.workerThreads = server::kSharedServerThreads, .limits = {.requestsPerAddress = 512}});
    for (const int idle : {0, 64, 256}) MeasureVersionChecks(pomquill.Port(), idle);

    // The same answer from a plain server, with a thread for each of wrk's connections.
    httplib::Server plain;
    plain.new_task_queue = [] { return new httplib::ThreadPool(64); };
    plain.set_keep_alive_max_count(1'000'000);
    plain.set_tcp_nodelay(true);
    plain.Post(kPath, [](const auto&, httplib::Response& answer) {
        answer.set_content(R"({"result":true,"payload":{}})", "application/json");
    });
    const int plainPort = plain.bind_to_any_port("127.0.0.1");
    const ServingThread serving(plain);

    for (const bool keepAlive : {true, false}) {
        MeasurePings("pomquill", pomquill.Port(), keepAlive, seconds, folder / "ping.lua");
        MeasurePings("plain server", plainPort, keepAlive, seconds, folder / "ping.lua");
    }
    const auto [signedPings, refusedPings] =
        MeasurePingsInTurns(pomquill.Port(), seconds, folder / "ping.lua");
    const UploadRun uploads = MeasureBesideUploads(pomquill.Port(), seconds);
    const auto [alone, aloneBefore] = MeasureUploadsInTurns(pomquill.Port(), before, seconds, folder);
    fmt::print(
        "version check beside 64 uploading players: median {:.2f} ms, p99 {:.2f} ms, worst {:.2f} ms\n",
        uploads.checks.median, uploads.checks.p99, uploads.checks.worst);
    fmt::print(
        "\ngoal 1: signed pings {:.0f} a second, {:.2f} of the {:.0f} refused ones, in turns (at least "
        "0.5)\n",
        signedPings, signedPings / refusedPings, refusedPings);
    fmt::print(
        "goal 2: a version check's p99 beside 64 uploading players {:.2f} ms, {:.2f} of 20 ms (at most 1)\n",
        uploads.checks.p99, uploads.checks.p99 / 20);
    fmt::print("goal 3: {:.0f} uploads a second beside the version checks (no fewer than before)\n",
               uploads.uploadsPerSecond);
    if (!before.empty()) {
        fmt::print(
            "goal 4: 64 players alone upload {:.0f} a second, {:.2f} times the {:.0f} of {}, in turns "
            "(at least 3)\n",
            alone, alone / aloneBefore, aloneBefore, before.string());
    }
}

}  // namespace bench
