#pragma once

#include <span>
#include <string>

#include "game/table/cards.h"
#include "game/table/game_over/sheet_lines.h"

namespace game {

/// One seat's column of the score sheet.
class SeatColumn {
public:
    SeatColumn() = default;
    explicit SeatColumn(engine::Object& root) : root_(root) {}

    engine::Object& Root() const { return *root_; }

    /// Its lines stand at the foot, below the badge.
    void WinnerTextCheck(const std::string& name, std::span<const SheetLine> lines);
    /// Lines for which there is no room are left out.
    void TextCheck(const std::string& name, std::span<const SheetLine> lines, rules::CardSpan cards);

    void ShowResult(double coins);
    void ShowBalance(double coins);

    /// Returns its cards to the pool and blanks its result.
    void Clear();

private:
    void Fill(const std::string& name, std::span<const SheetLine> lines, bool isWinner);
    void DeckSpawner(rules::CardSpan cards);

    engine::Handle<engine::Object> root_;
    CardList cards_;
};

}  // namespace game
