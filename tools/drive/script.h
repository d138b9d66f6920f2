#pragma once

#include <iosfwd>
#include <string>

namespace drive {

class Player;

/// Carries out a script line by line; a Failure names the line that could not be done.
void RunScript(Player& player, std::istream& script, std::ostream& output);

/// The lines that a script may have.
std::string ScriptHelp();

}  // namespace drive
