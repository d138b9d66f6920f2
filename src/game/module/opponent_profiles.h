#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/hub/screens.h"
#include "game/module/cpu_profile.h"
#include "vintrel/gamble/players.h"

namespace game {

/// Finds opponents for the outside module: other players while there are any, then invented people.
/// Their pictures download in the background, and the module's `CPUInfo` is called once all are in.
class OpponentProfiles final : public GameComponent {
public:
    static constexpr int kSlots = 6;

    explicit OpponentProfiles(GameManager& hub);

    /// Gives up the pictures of an earlier request, whose profile objects are used again.
    void Request(int count);
    /// Fills the slots that were asked for: with the backend's users on success, else with invented people.
    void RandomUser(bool success);

    /// Both take someone out of the list and put them in the slot; without either they do nothing.
    void GenerateCPUName(std::size_t slot, std::vector<std::string>& names);
    void GenerateCPUName(std::size_t slot, std::vector<vintrel::Friend>& users);

private:
    void DoCoroutine(const std::string& address, std::size_t slot);
    void StopAll();
    engine::Routine LoadCPUProfile(std::string address, std::size_t slot);
    void DeliverIfComplete();

    std::array<CPUProfile, kSlots> cpuProfile_;
    std::size_t cpuCounts_ = kSlots;
    /// Pictures expected, and those that have arrived or failed.
    int cpuTotal_ = 0;
    int cpuCounters_ = 0;
};

}  // namespace game
