/*
 * Explains a Settlement as rows of label and number, one list for a loser and another for the
 * winner. Labels come from the text tables in the current language, and amounts from the
 * settlement itself, so the coins must be settled before either list is built.
 */
#include "game/table/game_over/sheet_lines.h"

#include <fmt/core.h>

#include "game/hub/game_manager.h"
#include "game/hub/titles.h"
#include "record/amount_text.h"

namespace game {

std::string MultiplierText(const GameManager& hub, std::string_view key) {
    // A missing text leaves the label blank and keeps the line with its number.
    return hub.texts.TextString("ScoreSheet", key, hub.language_Type).value_or("");
}

std::vector<SheetLine> LoserLines(const GameManager& hub, const Settlement& game, rules::HandOrder loser) {
    const rules::LoserMultiplier& held = game.result.loserMultipliers[loser];
    const rules::WinnerMultiplier& last = game.result.winnerMultiplier;
    const std::array<std::pair<const char*, int>, 8> factors{{
        {"MTT", held.hasMTT},
        {"HasTwo", held.hasTwo},
        {"HasFoak", held.hasFoak},
        {"HasSF", held.hasSF},
        {"IsTwo", last.lastIsTwo},
        {"IsFoak", last.lastIsFoak},
        {"IsSF", last.lastIsSF},
        {"IsDragon", last.lastIsDragon >= 2 ? 4 : 1},
    }};

    std::vector<SheetLine> lines{{MultiplierText(hub, "CardsLeft"), std::to_string(held.cardCounts)}};
    for (const auto& [key, factor] : factors) {
        // A factor of 1 changes nothing and gets no line; a factor of 2 reads "X2".
        if (factor >= 2) lines.push_back({MultiplierText(hub, key), fmt::format("X{}", factor)});
    }
    if (game.WasCapped(loser)) lines.push_back({MultiplierText(hub, "Capped"), ""});
    return lines;
}

std::vector<SheetLine> WinnerLines(const GameManager& hub, const Settlement& game) {
    std::vector<SheetLine> lines{{MultiplierText(hub, "Collected"), record::CurrencyType(game.Collected())}};
    if (game.PlayerWon()) {
        // Seven digits hide the rounding of the product: 0.07 * 100 is slightly more than 7 as a
        // double, yet prints as "+ 7%".
        lines.push_back({NameOfTitle(hub.texts, hub.gameSave.CurrentTitle),
                         fmt::format("+ {:.7g}%", game.stakes.titleBonus * 100)});
    }
    // The waiver belongs to the player's record, so a computer seat that wins still shows the full
    // commission.
    const bool waived = game.PlayerWon() && game.stakes.commissionRemoved;
    lines.push_back({hub.texts.Other("Commision"), waived ? "-0%" : "-10%"});
    return lines;
}

}  // namespace game
