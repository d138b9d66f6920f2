#pragma once

#include "game/lobby/players/player_list_page.h"

namespace game {

/// The rankings that have a button.
enum class Tab { Coin = 1, Diamond, Played, Won };

/// The best players by coins, diamonds, games and wins, as the backend has just told them.
class LeaderboardsManager final : public PlayerListPage {
public:
    explicit LeaderboardsManager(GameManager& hub);

    void Initialization() override;

private:
    void Awake() override;
    void FillRow(engine::Object& row, int index) override;

    void SelectTab(Tab tab);
    void ResetList(Tab tab);
    void ResetButtons();
    void ShowOwnLine();

    Tab tab_ = Tab::Coin;
    /// A copy, since a late answer to an earlier query may replace the backend's at any time.
    vintrel::Players::Ranking ranking_;
};

}  // namespace game
