#include "record/history.h"

#include <algorithm>
#include <optional>

#include <nlohmann/json.hpp>

#include "record/converters.h"

namespace record {
namespace {

constexpr int kRecentGames = 20;

float Percent(std::int64_t part, int whole) {
    return static_cast<float>(part) / static_cast<float>(whole) * 100;
}

/// The game that many games before the newest, 0 for the newest; none for a slot that is empty or holds
/// no game.
std::optional<GameHistory> GameBefore(const GameSave& save, int age) {
    const std::string& slot =
        save.gameHistory.at((save.historyIndex - 1 - age + kHistorySlots) % kHistorySlots);
    if (slot.empty()) return std::nullopt;
    const auto entry = nlohmann::json::parse(slot, nullptr, /*allow_exceptions=*/false);
    if (!entry.is_object()) return std::nullopt;
    return GameHistory{.Date = LoadLong(Member(entry, "Date"), 0),
                       .DidWin = LoadBool(Member(entry, "DidWin"), false),
                       .Result = LoadDouble(Member(entry, "Result"), 0)};
}

}  // namespace

void AddToHistory(GameSave& save, const GameHistory& game) {
    const nlohmann::json entry{{"Date", game.Date},
                               {"DidWin", game.DidWin ? "True" : "False"},
                               {"Result", StoredNumber(game.Result)}};

    save.historyCounts = std::min(save.historyCounts + 1, kHistorySlots);
    save.historyIndex = save.historyIndex % kHistorySlots + 1;
    save.gameHistory.at(save.historyIndex - 1) = entry.dump();
}

std::vector<GameHistory> ReadHistory(const GameSave& save) {
    // The ring's order is the order of play; the dates are not, once the clock has been set back.
    std::vector<GameHistory> games;
    for (int age = 0; age < kHistorySlots; ++age) {
        if (auto game = GameBefore(save, age)) games.push_back(*game);
    }
    return games;
}

bool HoldsGamesNotIn(const GameSave& kept, const GameSave& other) {
    if (kept.Achievement_Played > other.Achievement_Played) return true;
    // Had `other` gone on from `kept`, each game of `kept` would be this many games older in `other`.
    const std::int64_t since = std::int64_t{other.Achievement_Played} - kept.Achievement_Played;
    for (int age = 0; age + since < kHistorySlots; ++age) {
        const auto game = GameBefore(kept, age);
        const auto there = GameBefore(other, static_cast<int>(age + since));
        if (game && there && *game != *there) return true;
    }
    return false;
}

float RecentWinRate(const std::vector<GameHistory>& newestFirst) {
    const auto end = newestFirst.begin() + std::min<std::ptrdiff_t>(std::ssize(newestFirst), kRecentGames);
    return Percent(std::ranges::count(newestFirst.begin(), end, true, &GameHistory::DidWin), kRecentGames);
}

float LifetimeWinRate(const GameSave& save) {
    if (save.Achievement_Win < 1 || save.Achievement_Played < 1) return 0;
    return Percent(save.Achievement_Win, save.Achievement_Played);
}

}  // namespace record
