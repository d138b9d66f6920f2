/*
 * Turns lines of text into calls on a Player. RunScript wraps each line in a Line, RunLine reads
 * its first word and looks it up in kCommands, and the command found there reads its own arguments
 * from the same Line, from left to right. Whatever goes wrong is thrown as a Failure, to which
 * RunScript adds the line's number and text, and the script ends there.
 */
#include "drive/script.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iomanip>
#include <istream>
#include <ostream>
#include <sstream>

#include <fmt/core.h>

#include "drive/player.h"
#include "drive/steps.h"
#include "engine/scene/camera.h"

namespace drive {
namespace {

/// One line of a script, read from left to right.
class Line {
public:
    Line(Player& player, std::ostream& output, const std::string& text)
        : player(player), output(output), words_(text) {}

    // A name with spaces can be put in double quotes. At the end of the line the word is empty,
    // which is how RunLine knows a blank line.
    std::string Word() {
        std::string word;
        words_ >> std::quoted(word);
        return word;
    }

    // Takes everything up to the end of the line as it stands, so spaces inside need no quotes,
    // and quotes would become part of the text.
    std::string Rest() {
        std::string rest;
        std::getline(words_ >> std::ws, rest);
        if (rest.empty()) throw Failure("something is missing at the end of the line");
        return rest;
    }

    // Both bounds are allowed values.
    double Number(double min, double max) {
        double number = 0;
        if (!(words_ >> number) || number < min || number > max) {
            throw Failure(fmt::format("expected a number from {} to {}", min, max));
        }
        return number;
    }

    /// Scripts count pixels as pictures do, from the top left.
    engine::Vec2 Distance() {
        const double x = Number(-1e5, 1e5);
        // Down is positive in a script but negative on the engine's screen: "10 20" becomes (10,
        // -20).
        return {x, -Number(-1e5, 1e5)};
    }

    // Adding the screen's height moves the origin from the top to the bottom: on a screen 640
    // high, "100 40" becomes (100, 600).
    engine::Vec2 Point() { return Distance() + engine::Vec2(0, player.Engine().GetCamera().ScreenSize().y); }

    Player& player;
    std::ostream& output;

private:
    std::istringstream words_;
};

game::CurrentScene ScreenNamed(const std::string& name) {
    // Tries each value from 0 up to WIP, so a screen numbered after WIP would not be found.
    for (int index = 0; index <= static_cast<int>(game::CurrentScene::WIP); ++index) {
        const auto screen = static_cast<game::CurrentScene>(index);
        if (game::NameOf(screen) == name) return screen;
    }
    throw Failure(fmt::format("there is no screen \"{}\"", name));
}

void DragObject(Line& line) {
    const std::string path = line.Word();
    line.player.Drag(path, line.Distance());
}

void Swipe(Line& line) {
    // Read in a statement of its own, because C++ does not fix the order in which arguments are
    // evaluated, and the two points could change places.
    const engine::Vec2 from = line.Point();
    line.player.Drag(from, line.Point());
}

void Expect(Line& line) {
    const std::string text = line.Rest();
    // Shows leaves out spaces and line breaks, so the script need not know where a text wraps.
    line.player.WaitUntil(fmt::format("the text \"{}\"", text), [&] { return line.player.Shows(text); });
}

// The arguments and purpose serve the help alone; each run function checks what it reads. As run
// is a plain function pointer, a lambda here cannot capture anything.
struct Command {
    std::string_view name;
    std::string_view arguments;
    std::string_view purpose;
    void (*run)(Line&);
};

// The size must go up with each command added. Note that "wait" runs frames, while "skip" moves
// the clock without running one.
constexpr std::array<Command, 16> kCommands{{
    {"menu", "", "go through the start-up to the listening menu", [](Line& l) { ReachMenu(l.player); }},
    {"tap", "NAME", "tap an object, or Parent/NAME, unless it is covered",
     [](Line& l) { l.player.Tap(l.Rest()); }},
    {"click", "X Y", "tap a pixel, counted from the top left", [](Line& l) { l.player.TapAt(l.Point()); }},
    {"drag", "NAME DX DY", "drag from an object by so many pixels", DragObject},
    {"swipe", "X Y X Y", "drag from one pixel to another", Swipe},
    {"type", "TEXT", "type into the keyboard and press Enter", [](Line& l) { l.player.Type(l.Rest()); }},
    {"back", "", "press the back key", [](Line& l) { l.player.Back(); }},
    {"wait", "SECONDS", "let frames pass",
     [](Line& l) { l.player.Wait(static_cast<float>(l.Number(0, 3600))); }},
    {"skip", "SECONDS", "move the calendar on", [](Line& l) { l.player.Clock().Advance(l.Number(0, 1e8)); }},
    {"until", "SCREEN", "wait until that screen listens",
     [](Line& l) { l.player.WaitFor(ScreenNamed(l.Rest())); }},
    {"expect", "TEXT", "wait until that text shows", Expect},
    {"enter", "SCREEN", "open a screen without its button",
     [](Line& l) { Enter(l.player, ScreenNamed(l.Rest())); }},
    {"coins", "AMOUNT", "set the balance", [](Line& l) { l.player.Save().Currency = l.Number(0, 1e300); }},
    {"restart", "", "quit and start again", [](Line& l) { l.player.Restart(); }},
    {"shot", "FILE", "write a PNG of the screen, or a JPEG if FILE ends in .jpg",
     [](Line& l) { l.player.Shot(l.Rest()); }},
    {"dump", "", "print screen, state, buttons and texts", [](Line& l) { l.output << l.player.Dump(); }},
}};

void RunLine(Line line) {
    const std::string name = line.Word();
    // A # counts as a comment only where a command would begin; later in the line it is part of
    // the arguments.
    if (name.empty() || name.starts_with('#')) return;
    const auto* command = std::ranges::find(kCommands, name, &Command::name);
    if (command == kCommands.end()) throw Failure("unknown command");
    command->run(line);
}

}  // namespace

void RunScript(Player& player, std::istream& script, std::ostream& output) {
    int number = 0;
    for (std::string text; std::getline(script, text);) {
        // Blank lines and comments are counted too, so the number agrees with what an editor
        // shows.
        ++number;
        try {
            RunLine(Line(player, output, text));
        } catch (const Failure& failure) {
            throw Failure(fmt::format("line {} ({}): {}", number, text, failure.what()));
        }
    }
}

std::string ScriptHelp() {
    std::string help = "Lines of a script (# begins a comment):\n";
    for (const Command& command : kCommands) {
        // The columns are padded, not cut: a command of eight letters or more would run into its
        // arguments.
        help += fmt::format("  {:<8}{:<12}{}\n", command.name, command.arguments, command.purpose);
    }
    return help;
}

}  // namespace drive
