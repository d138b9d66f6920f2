#pragma once

#include <array>
#include <optional>
#include <utility>

#include "game/hub/grants.h"
#include "game/lobby/chest/chest_view.h"
#include "game/lobby/frame/lobby_page.h"

namespace game {

/// The page of the two timed chests, whose coins and waiting times the backend sets.
class ChestManager final : public LobbyPage<> {
public:
    explicit ChestManager(GameManager& hub);

    void Initialization() override;
    void UpdateInformation() override;

private:
    enum Kind { kNormal, kVip };

    void Awake() override;

    double Coins(Kind kind) const;
    float Cooldown(Kind kind) const;
    void ShowCooldowns();
    void OpenChest(Kind kind);
    void OnSuccess(bool isSuccess);
    void ReportFailure();

    std::array<ChestView, 2> chests_;
    /// The chest of the request in flight, and its expectation. The answer does not name the chest, so
    /// only one may be out.
    std::optional<std::pair<Kind, NoteKey>> requested_;
    /// Seconds for which the page has shown an open chest with nothing else going on.
    float timer_ = 0;
};

}  // namespace game
