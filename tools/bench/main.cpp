/*
 * Picks a measurement by the first argument and runs it. Four words have a runner of their own,
 * which reads its options with CLI11 into local variables and passes them to the matching Measure
 * function; any other command line goes to Google Benchmark, which runs the registered benchmarks.
 * The runners' return values become the exit code, and a standard exception from any of them ends
 * in main as one line on stderr and exit code 1.
 */
#include <cstdint>
#include <exception>
#include <string_view>

#include <CLI/CLI.hpp>
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "decisions.h"
#include "http.h"
#include "server/server.h"
#include "strangers.h"
#include "window.h"

namespace {

int RunDecisions(int argc, char** argv) {
    int rounds = 2000;
    std::uint32_t seed = 1;
    CLI::App app("Times every decision of four computer seats over whole, fairly dealt rounds.",
                 "pomquill-bench decisions");
    app.add_option("--rounds", rounds, "Rounds to play")
        ->check(CLI::Range(1, 1'000'000))
        ->capture_default_str();
    app.add_option("--seed", seed, "The same seed plays the same rounds")->capture_default_str();
    // The macro returns from this function when parsing stops, be it for a bad option or for
    // --help, so nothing is measured then. The variables above hold the defaults and keep them for
    // options that are not given.
    CLI11_PARSE(app, argc, argv);

    const bench::DecisionReport report = bench::MeasureDecisions(rounds, seed);
    // The fingerprint is padded to 16 hexadecimal digits, the full width of 64 bits, so that the
    // lines of two runs with equal rounds and seed can be compared as text.
    fmt::print("decisions={} p50_us={:.1f} p99_us={:.1f} max_us={:.1f} fingerprint={:016x}\n",
               report.decisions, report.medianMicroseconds, report.p99Microseconds, report.maxMicroseconds,
               report.fingerprint);
    return 0;
}

int RunWindow(int argc, char** argv) {
    int seconds = 10;
    CLI::App app("Measures the start, and the menu and the table at rest, in a real window.",
                 "pomquill-bench window");
    app.add_option("--seconds", seconds, "How long each rest lasts")
        ->check(CLI::Range(1, 600))
        ->capture_default_str();
    CLI11_PARSE(app, argc, argv);

    bench::MeasureWindow(seconds);
    return 0;
}

int RunHttp(int argc, char** argv) {
    int seconds = 5;
    CLI::App app("Measures the server's HTTP beside idle connections and under wrk, against a plain server.",
                 "pomquill-bench http");
    int readers = server::kSharedServerThreads;
    app.add_option("--seconds", seconds, "How long each run of wrk lasts")
        ->check(CLI::Range(1, 600))
        ->capture_default_str();
    app.add_option("--readers", readers, "Threads that read the database beside the one that writes")
        ->check(CLI::Range(0, 64))
        ->capture_default_str();
    // Stays empty without --before, and MeasureHttp then leaves out the turns of the earlier
    // program and the goal that compares with it.
    std::filesystem::path before;
    app.add_option("--before", before,
                   "A pomquill-server of an earlier build, whose uploads take turns with these")
        ->type_name("PROGRAM")
        ->check(CLI::ExistingFile);
    CLI11_PARSE(app, argc, argv);

    bench::MeasureHttp(seconds, readers, before);
    return 0;
}

int RunStrangers(int argc, char** argv) {
    bench::StrangersRun run;
    CLI::App app(
        "Measures players' uploads and version checks on a shared server beside strangers of one "
        "kind or of each, one row a kind and number of addresses.",
        "pomquill-bench strangers");
    // Set before parsing, because --help prints the footer and returns from within the parse.
    app.footer("Kinds of strangers, each of whose connections sends:\n" + bench::StrangerKinds());
    app.add_option("--kind", run.kind, "One kind of strangers, or all")->capture_default_str();
    app.add_option("--addresses", run.addresses, "Loopback addresses that the strangers come from")
        ->check(CLI::Range(1, 16'000));
    app.add_option("--each", run.each, "Connections that the strangers keep from each address")
        ->check(CLI::Range(1, 1000));
    app.add_option("--seconds", run.seconds, "How long the players upload alone, and then beside strangers")
        ->check(CLI::Range(1, 600))
        ->capture_default_str();
    app.add_option("--players", run.players, "Players who upload, each from an address of its own")
        ->check(CLI::Range(1, 250))
        ->capture_default_str();
    CLI11_PARSE(app, argc, argv);

    bench::MeasureStrangers(run);
    return 0;
}

void PrintHelp() {
    fmt::print(
        "pomquill-bench decisions [--rounds N] [--seed S]\npomquill-bench window [--seconds N]\n"
        "pomquill-bench http [--seconds N] [--readers N] [--before PROGRAM]\n"
        "pomquill-bench strangers [--kind K] [--addresses N] [--each N] [--seconds N] [--players N]\n"
        "or, with the options of Google Benchmark:\n");
    benchmark::PrintDefaultHelp();
}

int RunBenchmarks(int argc, char** argv) {
    // Initialize takes the flags it knows out of argc and argv, so whatever is left is unknown. A
    // misspelt measurement such as "htpp" therefore ends here with exit code 1 instead of running
    // every benchmark.
    benchmark::Initialize(&argc, argv, PrintHelp);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace

int main(int argc, char** argv) try {
    // Shifting by one puts the measurement's name where a program's name stands, which the parser
    // skips, so that only the options after it are parsed.
    if (argc > 1 && std::string_view(argv[1]) == "decisions") return RunDecisions(argc - 1, argv + 1);
    if (argc > 1 && std::string_view(argv[1]) == "window") return RunWindow(argc - 1, argv + 1);
    if (argc > 1 && std::string_view(argv[1]) == "http") return RunHttp(argc - 1, argv + 1);
    if (argc > 1 && std::string_view(argv[1]) == "strangers") return RunStrangers(argc - 1, argv + 1);
    return RunBenchmarks(argc, argv);
} catch (const std::exception& error) {
    fmt::print(stderr, "pomquill-bench: {}\n", error.what());
    return 1;
}
