/*
 * Changes the coins and diamonds in the hub's save and passes the news on. `CoinUpdate` and
 * `DiamondUpdate` add an amount and share `ShowChange` for the menu and the saving, while
 * `SetCurrency` replaces the coins and leaves both of these to its caller. Changes in coins also
 * go to the backend through `CurrencyUpdate`; those in diamonds do not.
 */
#include "game/hub/wallet.h"

#include <algorithm>

#include <fmt/core.h>

#include "game/hub/game_manager.h"
#include "game/hub/screens.h"
#include "game/hub/titles.h"
#include "record/amount_text.h"
#include "record/currencies.h"
#include "vintrel/vintrel.h"

namespace game {
namespace {

enum class Changed { Coins, Diamonds };

void ShowChange(GameManager& hub, Changed changed, Save save) {
    const auto& menu = hub.screens.menu;
    if (hub.currentScene != CurrentScene::Gameplay)
        menu->UpdateCurrency(changed == Changed::Coins, changed == Changed::Diamonds);
    // With `Save::No` the new balance stays in memory until something else saves it.
    if (save == Save::No) return;

    menu->UpdateIcons();
    hub.SaveGame();
}

}  // namespace

void CoinUpdate(GameManager& hub, double value, Save save) {
    const double before = hub.gameSave.Currency;
    hub.gameSave.Currency = record::AddCurrency(before, value);
    hub.Backend().DebugLog(
        fmt::format("Before = {}\nValue = {}\nAfter = {}\nCurrentScene = {}\nCurrentState = {}", before,
                    value, hub.gameSave.Currency, NameOf(hub.currentScene), NameOf(hub.sceneState)));
    CurrencyUpdate(hub);
    ShowChange(hub, Changed::Coins, save);
}

void DiamondUpdate(GameManager& hub, int value, Save save) {
    hub.gameSave.Diamond = record::AddSaturating(hub.gameSave.Diamond, value);
    ShowChange(hub, Changed::Diamonds, save);
}

int SpendableDiamonds(const GameManager& hub) {
    // With 50 diamonds and 20 reserved, 30 are left; if more are reserved than the player holds,
    // the result is 0 and not a negative number.
    return std::max(0, hub.gameSave.Diamond - hub.grants.ReservedDiamonds());
}

void SetCurrency(GameManager& hub, double coins) {
    record::GameSave& save = hub.gameSave;
    vintrel::Vintrel& backend = hub.Backend();
    // Adding to 0 puts the new balance through the same limits as any other change of coins.
    save.Currency = record::AddCurrency(0, coins);
    if (backend.IsLoginPlatform()) backend.ReportScore(save.Currency, hub.Config().leaderboard);

    const std::string amount = record::PlainNumber(save.Currency);
    // Compares with the highest balance so far, so it must run before that is raised below;
    // afterwards there would be no step left between the two.
    for (const std::string& milestone : record::CoinMilestones(save.History_Max_Coin, save.Currency)) {
        const std::string event = "game_money_reach_" + milestone;
        hub.GetEngine().GetLog().Message(fmt::format("LogEvent: {} {}", event, amount));
        backend.LogEvent(event, amount);
    }
    save.History_Max_Coin = std::max(save.History_Max_Coin, save.Currency);
    CurrencyUpdate(hub);
}

void CurrencyUpdate(GameManager& hub) {
    hub.Backend().CurrencyUpdate(record::PlainNumber(hub.gameSave.Currency));
}

float GetCurrentTitleBonus(const GameManager& hub) {
    return BonusOfTitle(hub.texts, hub.gameSave.CurrentTitle);
}

}  // namespace game
