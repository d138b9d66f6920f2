#pragma once

#include <array>

#include "game/lobby/frame/lobby_page.h"

namespace game {

/// The choice of a room: the one that suits the player's coins, between the one below and the one above.
class LevelManager final : public LobbyPage<> {
public:
    explicit LevelManager(GameManager& hub);

    void Initialization() override;

    /// The room that suits the player, or the one that was tapped since.
    int CurrentLevel() const { return currentLevel_; }

private:
    void Awake() override;

    void DisplayLevel();
    void ShowRoom(engine::Object& card, int room);
    void TakeSeat(int room);
    void GoToTable();
    void ReadRulesFirst();

    /// From left to right. Each is named by the number of its room.
    std::array<engine::Handle<engine::Object>, 3> cards_;
    int currentLevel_ = 1;
};

}  // namespace game
