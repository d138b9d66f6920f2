/*
 * Shows one ranking at a time as a list of players, with the player's own place in a line apart.
 * Opening the page or tapping another tab hands a copy of a backend ranking to `ResetList`, which
 * cuts it, turns its rows into profiles and gives those to the base class. The base class draws
 * name and portrait of each row and calls `FillRow` for the rest. `FillRow` and the own line read
 * `tab_` and `ranking_`, so both have to be set before the rows are rebuilt.
 */
#include "game/lobby/players/leaderboards_manager.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "game/hub/game_manager.h"
#include "game/hub/titles.h"
#include "game/lobby/frame/widgets.h"
#include "record/amount_text.h"
#include "vintrel/vintrel_gamble.h"

namespace game {
namespace {

using Ranking = vintrel::Players::Ranking;

constexpr std::size_t kMostRows = 100;
// In order of rank. The length also decides how many rows get a medal and the gold plate.
constexpr std::array kMedals{"Rank_Gold", "Rank_Silver", "Rank_Bronze"};

struct TabRow {
    Tab tab;
    const char* button;
    /// Stands beside each value.
    const char* unit;
    const Ranking& (vintrel::Players::*ranking)() const;
};

// `Main`, `Title` and `Village` have no entry, so `RowOf` gives null for them.
constexpr std::array kTabs{
    TabRow{Tab::Coin, "btn_Coin", "icon_coin", &vintrel::Players::RankingCoin},
    TabRow{Tab::Diamond, "btn_Diamond", "icon_diamond", &vintrel::Players::RankingDiamond},
    TabRow{Tab::Played, "btn_Played", "icon_cards", &vintrel::Players::RankingPlay},
    TabRow{Tab::Won, "btn_Won", "icon_rankings", &vintrel::Players::RankingWin},
};

/// Null for a tab without a button.
const TabRow* RowOf(Tab tab) {
    const auto* row = std::ranges::find(kTabs, tab, &TabRow::tab);
    return row == kTabs.end() ? nullptr : row;
}

/// Empty for a number that no title has.
std::string RankedTitle(const Texts& texts, double value) {
    // The range is tested before the cast, since converting a double that no int can hold is
    // undefined. A fraction such as 2.5 fails the comparison with its floor, and NaN fails the
    // first test.
    const bool exists = value >= 1 && value <= record::kTitles && value == std::floor(value);
    return exists ? NameOfTitle(texts, static_cast<int>(value)) : "";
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

void ShowValue(engine::Object& line, const std::string& value, Tab tab) {
    const TabRow* row = RowOf(tab);
    SetText(line, "Value", value);
    SetSprite(line, "Value/Unit", row ? row->unit : "");
}

}  // namespace

LeaderboardsManager::LeaderboardsManager(GameManager& hub) : PlayerListPage(hub, CurrentScene::Leaderboard) {
    hub.leaderboards_Manager = this;
}

void LeaderboardsManager::Awake() {
    Bind({.prefab = "Leaderboard", .spacing = 1.19F},
         {.row = "btn_Leaderboard_Opponent", .card = "Leaderboard_Info", .details = "btn_leaderboard_Info"});
    hub_.routes.OnButton("btn_Leaderboard_Exit", [this] { CloseDetails(); });
    hub_.routes.OnButton("btn_Village", [this] { HideCard(); });
    for (const TabRow& row : kTabs)
        hub_.routes.OnButton(row.button, [this, tab = row.tab] { SelectTab(tab); });
}

void LeaderboardsManager::Initialization() {
    ResetList(Tab::Coin, hub_.Gamble().RankingCoin());
    Open("Leaderboards");
}

void LeaderboardsManager::SelectTab(Tab tab) {
    HideCard();
    // `RowOf` cannot give null here, because the buttons are entered from `kTabs` itself. A tap on
    // the open tab only puts the card away.
    if (tab != tab_) ResetList(tab, (hub_.Gamble().*RowOf(tab)->ranking)());
}

void LeaderboardsManager::ResetList(Tab tab, Ranking ranking) {
    tab_ = tab;
    ranking_ = std::move(ranking);
    // Cut before the profiles are made, so that an index means the same player in both lists.
    if (ranking_.rankingDatas.size() > kMostRows) ranking_.rankingDatas.resize(kMostRows);

    std::vector<PlayerProfile> players;
    for (const Ranking::Data& row : ranking_.rankingDatas) players.push_back(ProfileOf(row));
    // The notice shows for an empty list and for a single player.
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
    // A rank of zero or less is shown as a dash.
    SetText(line, "Rank", ranking_.myRanking > 0 ? std::to_string(ranking_.myRanking) : "–");
    ShowValue(line, record::CurrencyType(ranking_.myValue), tab_);
}

// `index` counts from 0 and ranks from 1. With `myRanking` 1, row 0 gets the red plate and still
// its gold medal; row 3 is the first with a black plate and a written rank.
void LeaderboardsManager::FillRow(engine::Object& row, int index) {
    const bool hasMedal = index < std::ssize(kMedals);
    const char* plate = hasMedal ? "Rank_Buttom_Gold" : "Rank_Buttom_Black";
    SetSprite(row, "Frame", index + 1 == ranking_.myRanking ? "Rank_Buttom_Red" : plate);
    SetSprite(row, "Icon", hasMedal ? kMedals.at(index) : "");
    SetText(row, "Rank", hasMedal ? "" : row.Name());
    const double value = ranking_.rankingDatas.at(index).value;
    ShowValue(row, tab_ == Tab::Title ? RankedTitle(hub_.texts, value) : record::CurrencyType(value), tab_);
}

}  // namespace game
