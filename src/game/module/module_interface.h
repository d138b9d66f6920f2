#pragma once

#include <string>
#include <vector>

#include "game/hub/gamble_behavior.h"
#include "game/module/cpu_profile.h"
#include "vintrel/gamble/players.h"

namespace game {

class GameManager;
class OpponentProfiles;

/// All that an outside game needs to run inside this one, once the lobby's scene is loaded.
/// A module that is given becomes the hub's `gambleBehavior`, and must live for as long as it is that;
/// null keeps the present one.
class ModuleInterface {
public:
    explicit ModuleInterface(GameManager& hub) : hub_(hub) {}

    void InitSetting(IGambleBehavior* module) const;
    void CloseSetting() const;
    void InitPopUpMessage(IGambleBehavior* module, std::string text, std::vector<std::string> buttons) const;
    void ClosePopUpMessage() const;
    void ReturnToLobby() const;
    void ShowAd() const;

    std::string GetUserName() const;
    int GetCoinLevel() const;
    /// The chosen room.
    int GetCurrentLevel() const;
    double GetCurrency() const;
    int GetDiamond() const;
    float GetCurrentTitleBonus() const;
    float GetMusicVolume() const;
    float GetSFXVolume() const;
    int GetGameSpeed() const;
    std::string GetLanguage() const;

    /// Asks for up to six opponents, who come to the module's `CPUInfo`: offline, before this returns.
    void GetCPUInfo(IGambleBehavior* module, int count) const;
    /// The answer to that request, which draws all the opponents anew.
    void RandomUser(bool success) const;
    /// Both replace one opponent with someone taken out of the list. A user's picture is downloaded, and
    /// `CPUInfo` is called again when it is in.
    void GenerateCPUName(std::size_t slot, std::vector<std::string>& names) const;
    void GenerateCPUName(std::size_t slot, std::vector<vintrel::Friend>& users) const;
    /// A new profile, which is the caller's to destroy.
    CPUProfile GetPlayerProfile() const;

private:
    OpponentProfiles& Opponents() const;
    void Keep(IGambleBehavior* module) const;

    GameManager& hub_;
};

}  // namespace game
