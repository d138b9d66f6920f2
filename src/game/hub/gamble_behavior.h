#pragma once

#include <span>
#include <string>

namespace game {

struct CPUProfile;

/// What an outside game that runs inside this one hears from it. Its way in is "game/module".
class IGambleBehavior {
public:
    virtual ~IGambleBehavior() = default;

    // The player has changed a setting.
    virtual void SetMusicVolume(float volume) = 0;
    virtual void SetSFXVolume(float volume) = 0;
    virtual void SetSpeed(int speed) = 0;
    virtual void SetLanguage(const std::string& language) = 0;

    virtual void RequestReturnToLobby() = 0;
    virtual void RequestReturnToGameplay() = 0;
    /// A box at the table has been declined, other than the one that asks about leaving.
    virtual void PopUpButtonPressed(int index) = 0;
    /// The opponents that were asked for, once all their pictures have arrived. They stay the hub's.
    virtual void CPUInfo(std::span<const CPUProfile> profiles) = 0;
};

}  // namespace game
