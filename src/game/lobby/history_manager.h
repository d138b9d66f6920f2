/*
 * Ties a lobby page to a scrolling list: the page owns the records and the list draws them by
 * index.
 */
#pragma once

#include <vector>

#include "game/lobby/frame/lobby_page.h"
#include "game/lobby/frame/row_list.h"
#include "record/history.h"

namespace game {

/// The player's recent games, newest first.
class HistoryManager final : public LobbyPage<> {
public:
    explicit HistoryManager(GameManager& hub);

    void Initialization() override;
    void UpdateInformation() override { rows_.Update(); }
    void Close() override;
    ScrollList* CurrentList() override { return &rows_.Scroll(); }

private:
    void Awake() override;
    void FillRow(engine::Object& row, const record::GameHistory& game) const;

    // Row i shows games_[i], so this must not shrink while rows_ still counts more.
    std::vector<record::GameHistory> games_;
    RowList rows_;
};

}  // namespace game
