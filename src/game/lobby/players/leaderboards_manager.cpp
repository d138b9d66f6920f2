#include "game/lobby/players/leaderboards_manager.h"

#include <array>

#include "game/hub/game_manager.h"
#include "game/lobby/frame/widgets.h"
#include "record/amount_text.h"
#include "vintrel/vintrel_gamble.h"

namespace game {
namespace {

using Ranking = vintrel::Players::Ranking;

constexpr std::size_t kMostRows = 100;
constexpr std::array kMedals{"Rank_Gold", "Rank_Silver", "Rank_Bronze"};

struct TabRow {
    Tab tab;
    const char* button;
    /// Stands beside each value.
    const char* unit;
    const Ranking& (vintrel::Players::*ranking)() const;
};

constexpr std::array kTabs{
    TabRow{Tab::Coin, "btn_Coin", "icon_coin", &vintrel::Players::RankingCoin},
    TabRow{Tab::Diamond, "btn_Diamond", "icon_diamond", &vintrel::Players::RankingDiamond},
    TabRow{Tab::Played, "btn_Played", "icon_cards", &vintrel::Players::RankingPlay},
    TabRow{Tab::Won, "btn_Won", "icon_rankings", &vintrel::Players::RankingWin},
};

const TabRow& RowOf(Tab tab) {
    return kTabs.at(static_cast<std::size_t>(tab) - 1);
}

PlayerProfile ProfileOf(const Ranking::Data& row) {
    return {.name = row.name,
            .imageURL = row.imageURL,
            .coin = row.coin,
            .titleLevel = row.titleLevel,
            .plays = row.playCount,
            .wins = row.winCount,
            .headFrame = row.headFrame};
}

void ShowValue(engine::Object& line, double value, Tab tab) {
    SetText(line, "Value", record::CurrencyType(value));
    SetSprite(line, "Value/Unit", RowOf(tab).unit);
}

}  // namespace

LeaderboardsManager::LeaderboardsManager(GameManager& hub) : PlayerListPage(hub, CurrentScene::Leaderboard) {
    hub.leaderboards_Manager = this;
}

void LeaderboardsManager::Awake() {
    Bind({.prefab = "Leaderboard", .spacing = 1.19F},
         {.row = "btn_Leaderboard_Opponent", .card = "Leaderboard_Info", .details = "btn_leaderboard_Info"});
    hub_.routes.OnButton("btn_Leaderboard_Exit", [this] { CloseDetails(); });
    for (const TabRow& row : kTabs) hub_.routes.OnButton(row.button, [this, tab = row.tab] { SelectTab(tab); });
}

void LeaderboardsManager::Initialization() {
    ResetList(Tab::Coin);
    Open("Leaderboards");
}

void LeaderboardsManager::SelectTab(Tab tab) {
    HideCard();
    if (tab != tab_) ResetList(tab);
}

void LeaderboardsManager::ResetList(Tab tab) {
    tab_ = tab;
    ranking_ = (hub_.Gamble().*RowOf(tab).ranking)();
    if (ranking_.rankingDatas.size() > kMostRows) ranking_.rankingDatas.resize(kMostRows);

    std::vector<PlayerProfile> players;
    for (const Ranking::Data& row : ranking_.rankingDatas) players.push_back(ProfileOf(row));
    SetShown(GetObject(), "Notice", players.size() <= 1);
    ShowPlayers(std::move(players));
    ResetButtons();
    ShowOwnLine();
}

void LeaderboardsManager::ResetButtons() {
    for (const TabRow& row : kTabs) {
        const std::string name = row.button;
        SetSprite(GetObject(), name, row.tab == tab_ ? name + "_Press" : name);
    }
}

void LeaderboardsManager::ShowOwnLine() {
    engine::Object& line = GetObject().Require("Self");
    SetText(line, "Name", ShownName(hub_.gameSave.PlayerName));
    SetText(line, "Rank", ranking_.myRanking > 0 ? std::to_string(ranking_.myRanking) : "–");
    ShowValue(line, ranking_.myValue, tab_);
}

void LeaderboardsManager::FillRow(engine::Object& row, int index) {
    const bool hasMedal = index < std::ssize(kMedals);
    const char* plate = hasMedal ? "Rank_Buttom_Gold" : "Rank_Buttom_Black";
    SetSprite(row, "Frame", index + 1 == ranking_.myRanking ? "Rank_Buttom_Red" : plate);
    SetSprite(row, "Icon", hasMedal ? kMedals.at(index) : "");
    SetText(row, "Rank", hasMedal ? "" : row.Name());
    ShowValue(row, ranking_.rankingDatas.at(index).value, tab_);
}

}  // namespace game
