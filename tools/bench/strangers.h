#pragma once

#include <string>

namespace bench {

/// What a run of the strangers' benchmark tries.
struct StrangersRun {
    /// One of the ways that `pomquill-bench strangers --help` lists, or "all".
    std::string kind = "all";
    /// Addresses that strangers come from, and connections from each; 0 for the kind's own.
    int addresses = 0;
    int each = 0;
    /// How long the players upload alone, and then beside the strangers while a player checks its version.
    int seconds = 20;
    int players = 32;
};

/// The kinds of strangers that a run may pick.
std::string StrangerKinds();

/// For each kind and number of addresses, starts a shared server, has players upload alone and then
/// beside the strangers while another player checks its version on a new connection every 100 ms, and
/// prints a row of what they were answered.
void MeasureStrangers(const StrangersRun& run);

}  // namespace bench
