/*
 * Runs the shared backend as a program of its own. The command line and an optional configuration
 * file fill one `Settings` object, which is then turned into the server's options and its
 * listener. The main thread starts the server, prints its address and sleeps until SIGTERM or
 * SIGINT. Errors thrown before that are reported on stderr and give exit code 1.
 */
#include <charconv>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <tuple>

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <sys/resource.h>

#include "server/server.h"

namespace {

// What the parser writes to. Offers and bundles are kept as tuples, a form that the parser can
// fill from several values in a row; `ServerOptions` turns them into the server's own types.
struct Settings {
    std::string listen = "127.0.0.1:8080";
    server::Options options{.registrationsPerMinute = server::kSharedRegistrationsPerMinute};
    server::Limits limits{.requestsPerSecond = server::kSharedRequestsPerSecond};
    std::vector<std::tuple<std::string, std::string, std::string, std::string, std::string, int>> offers;
    std::vector<std::tuple<std::string, std::string, int>> bundles;
};

void DeclareOptions(CLI::App& app, Settings& settings) {
    server::Options& options = settings.options;
    // The default name is empty, so no file is read unless --config names one. A key in it that is
    // not an option is an error, so a misspelt setting stops the start instead of being ignored.
    app.set_config("--config", "", "A file of these options, one `key = value` a line");
    app.allow_config_extras(false);
    app.add_option("--listen", settings.listen, "Port 0 takes a free one")
        ->type_name("HOST:PORT")
        ->capture_default_str();
    app.add_option("--db", options.database, "The database, created when missing")
        ->type_name("FILE")
        ->required();
    // The two settings that the game shares also go by the names of its configuration file.
    app.add_option("--hash-key,--hashKey", options.hashKey,
                   "The key that the games sign with; POMQUILL_HASH_KEY overrides it, and is hidden from ps");
    app.add_option("--app-key,--appKey", options.appKey, "The application key in request addresses")
        ->capture_default_str();
    app.add_option("--minimum-version", options.minimumVersion, "Refuse games below this version code");
    app.add_option("--latest-version", options.latestVersion, "Suggest an update below this version code");
    // Each use takes six values in this order, the last a whole number. The order must match the
    // unpacking in `ServerOptions`.
    app.add_option("--offer", settings.offers,
                   "An offer: id, name, description, logo URL, download id, prize");
    app.add_option("--bundle", settings.bundles, "A downloadable package: key, URL, version");
    app.add_option("--bundle-folder", options.bundleFolder, "Serve its files to anyone as /bundles/NAME")
        ->type_name("FOLDER");
    // Behind a proxy all clients share its address, so that their bound is the one of all.
    app.add_option("--connections-per-address", settings.limits.connectionsPerAddress,
                   "Connections that one address, or IPv6 /64, may hold; behind a proxy, as many as all")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    app.add_option(
           "--connections", settings.limits.connections,
           "Connections that all clients may hold; 0 for half the limit of open files, which the server "
           "raises to its hard limit")
        ->check(CLI::NonNegativeNumber)
        ->capture_default_str();
    app.add_option("--requests-per-address", settings.limits.requestsPerAddress,
                   "Requests of one address that the backend holds at once; behind a proxy, as many as all")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    app.add_option(
           "--requests-per-second", settings.limits.requestsPerSecond,
           "Requests that one address may send a second, and ten times as many at once; 0 for no bound")
        ->check(CLI::NonNegativeNumber)
        ->capture_default_str();
    app.add_option("--registrations-per-minute", options.registrationsPerMinute,
                   "New accounts that one address may make a minute, and as many at once; 0 for no bound")
        ->check(CLI::NonNegativeNumber)
        ->capture_default_str();
}

void Report(const std::string& trouble) {
    fmt::print(stderr, "pomquill-server: {}\n", trouble);
}

server::Options ServerOptions(const Settings& settings) {
    server::Options options = settings.options;
    // The environment is looked at after parsing, so its key wins over both the command line and
    // the file. An empty variable changes nothing.
    if (const char* key = std::getenv("POMQUILL_HASH_KEY"); key && *key) options.hashKey = key;
    if (options.hashKey.empty())
        throw std::runtime_error("no hash key: set POMQUILL_HASH_KEY, or hashKey in the configuration file");
    for (const auto& [id, name, description, logoUrl, downloadId, prize] : settings.offers)
        options.offers.push_back({id, name, description, logoUrl, downloadId, prize});
    for (const auto& [key, url, version] : settings.bundles) options.bundles.push_back({key, url, version});
    options.reportTrouble = Report;
    options.readingThreads = server::kSharedServerThreads;
    return options;
}

// Splits at the last colon, so that an IPv6 host keeps its own: "[::1]:8080" gives the host "::1",
// without its brackets, and port 8080.
server::Listener ParseListener(std::string_view address, const server::Limits& limits) {
    const std::size_t colon = address.rfind(':');
    std::string_view host = address.substr(0, colon);
    std::uint16_t port = 0;
    // Without a colon, `npos + 1` wraps to 0 and the whole text is parsed, which is harmless as
    // the check below refuses it. The 16-bit type makes 65536 an error, and `end` must reach the
    // end of the text, so "host:80x" is refused as well.
    const auto [end, error] = std::from_chars(address.begin() + (colon + 1), address.end(), port);
    if (colon == address.npos || host.empty() || error != std::errc() || end != address.end())
        throw std::runtime_error(fmt::format("\"{}\" is not of the form HOST:PORT", address));
    if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);
    return {std::string(host), port, server::kSharedServerThreads, limits};
}

/// A shared server holds as many connections as it may open files, so it takes all that it may.
void RaiseOpenFileLimit() {
    rlimit files{};
    // Nothing is left to do when the soft limit already equals the hard one. A failure below is
    // only reported, and the server goes on with the lower limit.
    if (getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur == files.rlim_max) return;
    files.rlim_cur = files.rlim_max;
    if (setrlimit(RLIMIT_NOFILE, &files) != 0) Report("cannot raise the limit of open files");
}

void ServeUntilSignalled(const Settings& settings) {
    // Blocked before any thread starts, so that all inherit the mask and only sigwait sees them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    // A signal that arrives while the server is still starting stays pending, and `sigwait` takes
    // it as soon as it is reached.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    RaiseOpenFileLimit();

    // Comes after the limit is raised, since a --connections of 0 stands for half of that limit.
    const server::Server server(ServerOptions(settings), ParseListener(settings.listen, settings.limits));
    fmt::print("Listening on {}\n", server.Url());
    // Output to a pipe is buffered in blocks, so without this a program that waits for the address
    // would not see it while `sigwait` blocks. With port 0 this line is where the chosen port is
    // told.
    std::fflush(stdout);
    int received = 0;
    // Once a signal is taken the function returns, and the server is destroyed on the way out.
    sigwait(&stopSignals, &received);
}

}  // namespace

int main(int argc, char** argv) try {
    Settings settings;
    CLI::App app("The backend that several players of Pomquill can share.", "pomquill-server");
    DeclareOptions(app, settings);
    CLI11_PARSE(app, argc, argv);
    ServeUntilSignalled(settings);
    return 0;
} catch (const std::exception& error) {
    Report(error.what());
    return 1;
}
