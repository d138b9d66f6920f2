
/*
 * Builds the command line of the driver and runs the chosen command. The shared options fill one
 * PlayerSetup, which the callbacks of the four subcommands hold by reference. Those callbacks run
 * inside the parse, once the options are filled in and the backend has been checked, so a whole
 * tour or monkey run takes place within CLI11_PARSE. Parse errors are reported there, and other
 * standard exceptions end in the handler of main, which prints them and returns 1.
 */
#include <fstream>
#include <iostream>
#include <memory>
#include <vector>

#include <CLI/CLI.hpp>

#include "app/configuration.h"
#include "drive/backend_check.h"
#include "drive/monkey/monkey.h"
#include "drive/monkey/witness.h"
#include "drive/play.h"
#include "drive/player.h"
#include "drive/script.h"
#include "drive/steps.h"
#include "drive/tour.h"

namespace {

void AddGameOptions(CLI::App& command, drive::PlayerSetup& setup) {
    command.add_option("--seed", setup.seed, "The same seed deals the same cards");
    command.add_option("--locale", setup.locale, "The user's language, such as zh_TW");
    command.add_option(
        "--data-dir", setup.dataFolder,
        "Keep the game here, not in a temporary folder; its clock goes on from the last run here");
    command
        .add_option("--backend", setup.configuration.backendUrl,
                    "Play on a shared server, whose key is in POMQUILL_HASH_KEY")
        ->option_text("URL");
    // 540x960 is split at the x into 540 and 960. Since expected(2) turns away other counts, both
    // elements exist here, and the range has been checked for each of them.
    const auto resize = [&setup](const std::vector<int>& size) { setup.size = {size[0], size[1]}; };
    command.add_option_function<std::vector<int>>("--size", resize, "WxH")
        ->delimiter('x')
        ->expected(2)
        ->check(CLI::Range(240, 4096));
}

void AddRun(CLI::App& app, drive::PlayerSetup& setup) {
    auto* command = app.add_subcommand("run", "Carry out a script");
    const auto* file = command->add_option("FILE", "The script, or - for standard input")->required();
    command->callback([&setup, file] {
        const auto name = file->as<std::string>();
        std::ifstream stream(name);
        // The stream also tries to open a file called "-", and that result is ignored. A real file
        // that cannot be read fails here, before a game is started for it.
        if (name != "-" && !stream) throw drive::Failure("cannot read " + name);
        drive::Player player(setup);
        drive::RunScript(player, name == "-" ? std::cin : stream, std::cout);
    });
}

void AddTour(CLI::App& app, drive::PlayerSetup& setup) {
    auto* command = app.add_subcommand("tour", "Write a picture of every screen and box, in both languages");
    const auto* folder = command->add_option("DIR", "Where the pictures go")->required();
    const auto* only = command->add_option("--only", "Only the walks with this in their name");
    // The flag is written during the parse, long after this function has returned. The callback's
    // copy of the pointer keeps the bool alive until then.
    auto jpeg = std::make_shared<bool>(false);
    command->add_flag("--jpeg", *jpeg, "JPEG files in place of PNG, as the README's pictures are");
    command->callback([&setup, folder, only, jpeg] {
        drive::RunTour(setup, folder->as<std::string>(), only->as<std::string>(), *jpeg);
    });
}

void AddMonkey(CLI::App& app, drive::PlayerSetup& setup) {
    auto* command = app.add_subcommand("monkey", "Tap at random while the server and the host misbehave");
    const auto* taps =
        command->add_option("--taps", "How many")->default_val(1000)->check(CLI::PositiveNumber);
    const auto* shown = command->add_option("--last", "How many steps to show after a failure")
                            ->default_val(40)
                            ->check(CLI::PositiveNumber);
    command->callback([&setup, taps, shown] {
        const drive::Witness witness(setup.seed, shown->as<std::size_t>());
        // This refers to the local witness, which therefore has to outlive RunMonkey. When a
        // failure unwinds, the game inside RunMonkey is gone before the witness is destroyed.
        const auto note = [&witness](const std::string& step) { witness.Note(step); };
        std::cout << drive::RunMonkey(setup, taps->as<int>(), note).Text() << std::flush;
    });
}

void AddPlay(CLI::App& app, drive::PlayerSetup& setup) {
    auto* command =
        app.add_subcommand("play", "Play whole games by taps alone, and check the cards and coins of each");
    const auto* rounds =
        command->add_option("--rounds", "How many")->default_val(10)->check(CLI::Range(1, 1'000'000));
    command->callback([&setup, rounds] {
        drive::Player player(setup);
        drive::ReachMenu(player);
        std::cout << drive::Play(player, rounds->as<int>(), setup.seed).Text();
    });
}

}  // namespace

int main(int argc, char** argv) try {
    // Declared before the app, because the options and callbacks of the app refer to it.
    drive::PlayerSetup setup;
    app::TakeHashKeyFromEnvironment(setup.configuration);
    CLI::App app("Plays Pomquill with no display, on a virtual clock.", "pomquill-drive");
    // Subcommands copy the fallthrough setting and the footer when they are created, so both are
    // set before the Add calls below. Fallthrough is what lets a shared option follow the command,
    // as in "play --seed 7".
    app.require_subcommand(1)->fallthrough()->footer(drive::ScriptHelp());
    AddGameOptions(app, setup);
    // Before any command plays, so that a wrong key or address is named in place of a game that waits.
    app.parse_complete_callback([&setup] { drive::CheckBackend(setup.configuration); });
    AddMonkey(app, setup);
    AddPlay(app, setup);
    AddRun(app, setup);
    AddTour(app, setup);
    CLI11_PARSE(app, argc, argv);
    return 0;
} catch (const std::exception& error) {
    std::cerr << "pomquill-drive: " << error.what() << '\n';
    return 1;
}
