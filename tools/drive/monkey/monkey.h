#pragma once

#include <cstddef>
#include <map>
#include <set>
#include <string>

#include "drive/monkey/whims.h"
#include "drive/player.h"

namespace drive {

/// Where a run of random taps has been.
struct MonkeyReport {
    struct Visits {
        int count = 0;
        std::set<game::State> states;
        std::set<int> boxKinds;
    };

    int taps = 0;
    int otherGestures = 0;
    int games = 0;
    int highestRoom = 0;
    int midnights = 0;
    int restarts = 0;
    int waysHome = 0;
    std::size_t buttons = 0;
    std::map<game::CurrentScene, Visits> screens;
    /// Of every step and the balances before it; the same seed gives the same one.
    std::size_t fingerprint = 0;

    std::string Text() const;
};

/// Taps, drags, types and presses back at random, while the server and the host misbehave, midnights
/// pass and the game restarts. Throws a Failure when one of the checks of checks.h fails.
MonkeyReport RunMonkey(const PlayerSetup& setup, int taps, const StepNotes& note = {});

}  // namespace drive
