#pragma once

#include "game/hub/game_manager.h"
#include "game/lobby/frame/lobby_page.h"

namespace game {

/// The panel that stands in for features that are not open yet.
class WIP final : public LobbyPage<> {
public:
    explicit WIP(GameManager& hub) : LobbyPage(hub, CurrentScene::WIP) { hub.wip_Manager = this; }

    void Initialization() override { Open("WIP"); }
};

}  // namespace game
