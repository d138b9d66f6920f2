#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <httplib.h>
#include <sys/resource.h>
#include <unistd.h>

#include "http.h"
#include "protocol/digest.h"
#include "protocol/form.h"
#include "server/backend.h"
#include "server/server.h"

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;
constexpr char kHashKey[] = "benchmark";
constexpr char kPath[] = "/pomquill_tw/v7/";
/// Under the server's bound for one address, so that none of the idle connections is given up.
constexpr int kIdlePerAddress = 32;

std::string PingBody() {
    const protocol::Form form{{"action", "system_ping"}, {"token", ""}, {"version", "7"}};
    return protocol::EncodeForm(protocol::Signed(form, kHashKey));
}

/// Connections that send nothing, from as many loopback addresses as they need.
class IdleConnections {
public:
    IdleConnections(int port, int count) {
        const sockaddr_in remote{
            .sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        for (int i = 0; i < count; ++i) {
            const sockaddr_in local{
                .sin_family = AF_INET,
                .sin_addr = {htonl((127U << 24U) + (2U << 8U) + 1 + i / kIdlePerAddress)}};
            const int client = socket(AF_INET, SOCK_STREAM, 0);
            if (bind(client, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0 ||
                connect(client, reinterpret_cast<const sockaddr*>(&remote), sizeof remote) != 0)
                throw std::runtime_error("cannot open an idle connection");
            sockets_.push_back(client);
        }
    }
    ~IdleConnections() {
        for (const int client : sockets_) close(client);
    }
    IdleConnections(const IdleConnections&) = delete;
    IdleConnections& operator=(const IdleConnections&) = delete;

private:
    std::vector<int> sockets_;
};

/// Prints the median and the worst of 50 version checks, each on a new connection.
void MeasureVersionChecks(int port, int idle) {
    const IdleConnections connections(port, idle);
    const std::string body = PingBody();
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
void MeasurePings(const char* name, int port, bool keepAlive, int seconds,
                  const std::filesystem::path& script) {
    const std::string command = fmt::format("wrk -t4 -c64 -d{}s --latency -s {} http://127.0.0.1:{}{} 2>&1",
                                            seconds, script.string(), port, kPath);
    std::ofstream(script) << "wrk.method = 'POST'\nwrk.body = [==[" << PingBody() << "]==]\n"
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
    const std::size_t countStart = report.rfind('\n', countEnd) + 1;
    const double count = std::stod(report.substr(countStart, countEnd - countStart));
    fmt::print("{:13} {:10}: {:7.0f} pings a second, p99 {:5.2f} ms, {:5.1f} µs of CPU a ping\n", name,
               keepAlive ? "kept" : "one a ping", ReadFigure(report, "Requests/sec:"),
               ReadFigure(report, "99%"), cpu / count * 1e6);
}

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

void MeasureHttp(int seconds) {
    const auto folder = std::filesystem::temp_directory_path() / ("pomquill-" + protocol::RandomHex(8));
    std::filesystem::create_directory(folder);
    const server::Server pomquill({.database = folder / "server.db", .hashKey = kHashKey},
                                  {.workerThreads = server::kSharedServerThreads});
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
    std::thread serving([&plain] { plain.listen_after_bind(); });
    while (!plain.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));

    for (const bool keepAlive : {true, false}) {
        MeasurePings("pomquill", pomquill.Port(), keepAlive, seconds, folder / "ping.lua");
        MeasurePings("plain server", plainPort, keepAlive, seconds, folder / "ping.lua");
    }
    plain.stop();
    serving.join();
    std::filesystem::remove_all(folder);
}

}  // namespace bench
