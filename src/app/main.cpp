/*
 * Runs the desktop game from the command line to the exit code. The options and the configuration
 * file are merged first, then the window, the speaker and the clock are opened and handed to the
 * game, which runs until the player quits. Failures on the way are thrown and end in the handler
 * of `main`, which tells them on stderr or in a box.
 */
#include <csignal>
#include <cstdlib>
#include <random>

#include <CLI/CLI.hpp>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>
#include <unistd.h>

#include "app/game.h"
#include "engine/audio/speaker.h"
#include "engine/core/clock.h"
#include "engine/display.h"
#include "engine/sdl/devices.h"
#include "engine/storage/resources.h"

namespace {

constexpr int kShortestSide = 320;
constexpr int kLongestSide = 8192;

struct Options {
    std::filesystem::path dataFolder;
    std::string backendUrl;
    std::array<int, 2> size{1136, 640};
    bool fullscreen = false;
};

// The parser keeps references to the fields of `options` and fills them only when it parses, so
// `options` must still exist then.
void Describe(CLI::App& commandLine, Options& options) {
    commandLine.set_version_flag("--version", "Pomquill " POMQUILL_VERSION);
    // The text is split at the "x" and each side is checked alone: 1136x640 passes, while 300x640
    // is refused because 300 is below 320. The emptied description keeps the range out of the help
    // text.
    commandLine.add_option("--size", options.size, "The window's size; 1136x640 by default")
        ->delimiter('x')
        ->check(CLI::Range(kShortestSide, kLongestSide).description(""))
        ->option_text("WxH");
    commandLine.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    commandLine
        .add_option("--data-dir", options.dataFolder, "Keep the saved game, the cache and config.json here")
        ->option_text("DIR");
    commandLine
        .add_option("--backend", options.backendUrl,
                    "Play on a shared server, whose key is in POMQUILL_HASH_KEY")
        ->option_text("URL");
}

/// The first of these environment variables that is set, or "".
std::string Environment(std::initializer_list<const char*> names) {
    // A variable that is set but empty is passed over, so an empty LANGUAGE still lets LC_ALL
    // decide.
    for (const char* name : names)
        if (const char* value = std::getenv(name); value && *value) return value;
    return "";
}

app::Configuration Configure(const Options& options, const engine::Folders& folders) {
    app::Configuration configuration = app::ReadConfiguration(folders.config / app::kConfigurationFile);
    // The command line goes over the file, but only when an address was given. The key comes last,
    // so the environment's key applies whichever of the two named the server.
    if (!options.backendUrl.empty()) configuration.backendUrl = options.backendUrl;
    app::TakeHashKeyFromEnvironment(configuration);
    return configuration;
}

void Print(const engine::LogEntry& entry) {
    if (entry.type == engine::LogType::Warning) {
        // Warnings go out without a stack trace and plain messages are dropped; every other type
        // counts as an error.
        spdlog::warn("{}", entry.condition);
    } else if (entry.type != engine::LogType::Message) {
        spdlog::error("{} {}", entry.condition, entry.stackTrace);
    }
}

void Play(const Options& options) {
    const auto folders = options.dataFolder.empty() ? engine::Folders::ForUser("pomquill")
                                                    : engine::Folders::Under(options.dataFolder);
    const app::Configuration configuration = Configure(options, folders);
    const std::filesystem::path resources = engine::Resources::DefaultFolder();

    // The window, the speaker and the clock are declared before the game, so they are destroyed
    // after it. The game's destructor still shuts the engine down and needs them until then.
    const auto display = engine::OpenWindow({.title = "Pomquill",
                                             .size = {options.size[0], options.size[1]},
                                             .fullscreen = options.fullscreen,
                                             .icon = resources / "app_icon_UHD.png"});
    const auto speaker = engine::OpenSpeaker();
    const engine::SystemClock clock;

    app::Game game({.display = *display,
                    .speaker = *speaker,
                    .clock = clock,
                    .folders = folders,
                    .resources = resources,
                    .seed = std::random_device{}(),
                    .systemLanguage = Environment({"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})},
                   configuration);
    game.GetEngine().GetLog().Subscribe(Print);
    game.Start();
    engine::RunUntilQuit(game.GetEngine());
}

}  // namespace

int main(int argc, char** argv) try {
    spdlog::set_default_logger(spdlog::stderr_color_mt("pomquill"));
    spdlog::set_pattern("%n: %^%l%$: %v");

    // A limit on the size of files is then a write that fails and is told, like a full disk.
    std::signal(SIGXFSZ, SIG_IGN);

    CLI::App commandLine("Pomquill, a climbing card game for one person against three computer players.");
    Options options;
    Describe(commandLine, options);
    // For --help, --version or a bad option this macro returns from `main` with the parser's exit
    // code, so no window is opened.
    CLI11_PARSE(commandLine, argc, argv);

    Play(options);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    spdlog::error("{}", error.what());
    // A game that was started from the desktop has no terminal to say it in.
    if (!isatty(STDERR_FILENO)) engine::ShowErrorBox("Pomquill", error.what());
    return EXIT_FAILURE;
}
