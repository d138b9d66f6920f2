#pragma once

#include <stdexcept>

namespace engine {

/// Packaged content is missing or malformed. The text names the file and the place in it.
struct ContentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The machine cannot run the game: no display, or a data folder that is unusable or in use.
/// The text is meant for the player.
struct StartUpError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace engine
