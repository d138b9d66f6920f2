#pragma once

#include "game/lobby/players/player_list_page.h"

namespace game {

/// Only `Coin` to `Won` have a button and a ranking on the backend. On `Title` a value is a title's number.
enum class Tab { Main, Coin, Diamond, Played, Won, Title, Village };

/// The best players by coins, diamonds, games and wins, as the backend has just told them.
class LeaderboardsManager final : public PlayerListPage {
public:
    explicit LeaderboardsManager(GameManager& hub);

    void Initialization() override;
    /// Lists that ranking from its top, with its values read as on that tab.
    void ResetList(Tab tab, vintrel::Players::Ranking ranking);

private:
    void Awake() override;
    void FillRow(engine::Object& row, int index) override;

    void SelectTab(Tab tab);
    void ResetButtons();
    void ShowOwnLine();

    Tab tab_ = Tab::Coin;
    /// A copy, since a late answer to an earlier query may replace the backend's at any time.
    vintrel::Players::Ranking ranking_;
};

}  // namespace game
