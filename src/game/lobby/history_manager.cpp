/*
 * Builds the page of past games. Each opening copies the stored records, drops the undated ones
 * and sets the number of rows; the list then asks for rows by index, and FillRow turns the record
 * at that index into sprites and text. The copy and the row count have to change together, because
 * the callback looks the index up with at(), which throws when it is out of range.
 */
#include "game/lobby/history_manager.h"

#include <fmt/core.h>

#include "game/hub/game_manager.h"
#include "game/lobby/frame/widgets.h"
#include "record/amount_text.h"

namespace game {
namespace {

constexpr int kNoon = 12;

std::string DateText(const Texts& texts, const record::LocalTime& time) {
    return fmt::format(fmt::runtime(texts.Other("History_DateFormat")), time.year, time.month, time.day);
}

std::string TimeText(const Texts& texts, const record::LocalTime& time) {
    const std::string format =
        texts.Other(time.hour < kNoon ? "History_MorningFormat" : "History_AfternoonFormat");
    // Hours 0 and 12 both leave a remainder of 0 and show as 12, while 15 shows as 3.
    const int hour = time.hour % kNoon == 0 ? kNoon : time.hour % kNoon;
    return fmt::format(fmt::runtime(format), hour, time.minute, time.second);
}

}  // namespace

HistoryManager::HistoryManager(GameManager& hub) : LobbyPage(hub, CurrentScene::History) {
    hub.history_Manager = this;
}

void HistoryManager::Awake() {
    rows_ = RowList(GetObject().Require("List"), {.prefab = "History", .spacing = 1, .rest = -0.35F},
                    [this](engine::Object& row, int index) { FillRow(row, games_.at(index)); });
}

void HistoryManager::Initialization() {
    games_ = hub_.historyData;
    // Records dated 0 go before the rows are counted, so a history made up only of them shows the
    // notice.
    std::erase_if(games_, [](const record::GameHistory& game) { return game.Date == 0; });
    rows_.Reset(static_cast<int>(games_.size()));
    SetShown(GetObject(), "Columns", !games_.empty());
    SetShown(GetObject(), "Notice", games_.empty());
    Open("History");
}

void HistoryManager::Close() {
    rows_.Reset(0);
    LobbyPage::Close();
}

void HistoryManager::FillRow(engine::Object& row, const record::GameHistory& game) const {
    SetShown(row, "Win", game.DidWin);
    SetShown(row, "Lost", !game.DidWin);
    SetSprite(row, "Frame", game.DidWin ? "History_Win_Background" : "History_Lost_Background");

    const record::LocalTime time = record::ReturnTimestamp(game.Date);
    SetText(row, "Texts/Date", DateText(hub_.texts, time));
    SetText(row, "Texts/Time", TimeText(hub_.texts, time));
    // The plus sign follows the outcome flag, not the sign of the amount.
    SetText(row, "Texts/Score", (game.DidWin ? "+" : "") + record::CurrencyType(game.Result));
}

}  // namespace game
