/*
 * Writes the player's name, level, progress and balances into panels that the caller hands in, and
 * keeps no state of its own.
 */
#include "game/lobby/menu/top_bar.h"

#include <utf8.h>

#include "engine/clips/animation.h"
#include "game/hub/game_manager.h"
#include "game/hub/progress.h"
#include "game/lobby/frame/widgets.h"
#include "record/amount_text.h"

namespace game {
namespace {

constexpr int kNameCharacters = 10;

}  // namespace

std::string ShortName(std::string_view name) {
    // Broken bytes are replaced first, because utf8::next throws on them. Stepping by code points
    // then keeps the cut from splitting a character.
    const std::string valid = utf8::replace_invalid(std::string(name));
    auto end = valid.begin();
    for (int i = 0; i < kNameCharacters && end != valid.end(); ++i) utf8::next(end, valid.end());
    // A name of exactly ten code points reaches the end and stays whole; one of eleven keeps ten
    // and gets the dots.
    return end == valid.end() ? valid : std::string(valid.begin(), end) + "...";
}

void ShowPlayer(const GameManager& hub, engine::Object& panel) {
    SetText(panel, "Plate/Name", ShortName(hub.gameSave.PlayerName));
    SetText(panel, "btn_menuPersonal_Title/Level", std::to_string(hub.gameSave.CurrentTitleLevel));
    const LevelProgress progress =
        ProgressInLevel(hub, hub.gameSave.CurrentTitleLevel, hub.gameSave.CurrentTitleLevelExp);
    SetFill(panel, "Plate/Experience", progress.Share());
}

void ShowBalance(engine::Object& plate, double amount, bool isAnimated) {
    SetText(plate, "Amount", record::CurrencyType(amount));
    if (isAnimated) plate.Require<engine::Animation>("Icon").Play("Icon_In");
}

}  // namespace game
