#pragma once

#include "game/lobby/frame/lobby_page.h"

namespace game {

/// The player's own page: picture, level, record, running bonuses and, in Chinese, the choice of a voice.
class PersonalInfoManager final : public LobbyPage<> {
public:
    explicit PersonalInfoManager(GameManager& hub);

    void Initialization() override;
    void UpdateInformation() override { BuffCheck(); }
    /// Halts its entry or exit clip where it is.
    void Stop() { Clips().Stop(); }

private:
    void Awake() override;

    void BuffCheck();
    void VoiceUpdate();
};

}  // namespace game
