/*
 * Trades a large balance for a small one at the next coin level. ExchangeCheck draws both sides
 * and the arrow from the save. A tap on the arrow runs Ask, and its Yes runs UpgradeCoin, which
 * changes the save, redraws the page through ExchangeCheck and saves the game.
 */
#include "game/lobby/titles/coin_upgrade.h"

#include <fmt/core.h>

#include "engine/clips/animation.h"
#include "engine/scene/collider.h"
#include "game/hub/game_manager.h"
#include "game/hub/screens.h"
#include "game/lobby/frame/widgets.h"
#include "record/amount_text.h"

namespace game {
namespace {

using record::kTopCoinLevel;

// The least balance, 1e9, becomes 1e9 / 1e5 = 10,000 new coins. A second upgrade straight after it
// would take 1e14 at the start.
constexpr double kLeastCoins = 1e9;
constexpr double kCoinsPerNewCoin = 1e5;
constexpr BoxKind kUpgradeQuestion{10};

bool CanUpgrade(const record::GameSave& save) {
    return save.Currency >= kLeastCoins && save.CurrencyLevel < kTopCoinLevel;
}

/// Every digit, for as long as the digits fit.
std::string BalanceText(double coins) {
    constexpr double kTooLong = 1e15;
    return coins < kTooLong ? record::GroupedNumber(coins) : record::CurrencyType(coins);
}

void DrawSide(const Texts& texts, engine::Object& side, int level, double coins) {
    // Past the top level the side shows "X" and hides its coin, and returns before it asks for a
    // sprite of a level that does not exist.
    const bool exists = level <= kTopCoinLevel;
    SetText(side, "Level", texts.Text("CoinUpgrade", "Level") + (exists ? std::to_string(level) : "X"));
    SetShown(side, "Coin", exists);
    if (!exists) return;

    SetSprite(side, "Coin/Big", fmt::format("b_coin_{}", level));
    SetCoin(side, "Coin/Balance/Small", level);
    SetText(side, "Coin/Balance/Amount", BalanceText(coins));
}

void Ask(GameManager& hub) {
    if (!CanUpgrade(hub.gameSave))
        return hub.messages.Open(
            {.text = hub.texts.Message("TEXT_ERROR_COINUPGRADE"), .kind = kUpgradeQuestion});

    hub.messages.Open({.text = hub.texts.Message("TEXT_NOTICE_COINUPGRADE"),
                       .buttons = {BTN_TEXT_NO, BTN_TEXT_YES},
                       .kind = kUpgradeQuestion});
}

void UpgradeCoin(GameManager& hub, engine::Object& page) {
    hub.sceneState = State::WaitingForUpgrade;
    // Level and balance change together before anything is drawn or saved: 3e9 coins at level 2
    // become 30,000 at level 3. ExchangeCheck reads both from the save, so it must follow them.
    ++hub.gameSave.CurrencyLevel;
    hub.gameSave.Currency /= kCoinsPerNewCoin;
    ExchangeCheck(hub, page);
    hub.screens.menu->UpdateCurrency(true, false);
    hub.sounds.Play(Effect::Reward);
    page.Require<engine::Animation>().Play("Upgrade");
    hub.SaveGame();
}

}  // namespace

void ExchangeCheck(const GameManager& hub, engine::Object& page) {
    const record::GameSave& save = hub.gameSave;
    const bool rich = save.Currency >= kLeastCoins;
    const bool atTop = save.CurrencyLevel >= kTopCoinLevel;
    DrawSide(hub.texts, page.Require("Before"), save.CurrencyLevel, save.Currency);

    engine::Object& after = page.Require("After");
    // Below the least balance the far side shows 0 and is greyed, rather than showing a trade that
    // cannot be made.
    DrawSide(hub.texts, after, save.CurrencyLevel + 1, rich ? save.Currency / kCoinsPerNewCoin : 0);
    SetShown(after, "Max", atTop);
    SetGreyed(after, !rich);

    engine::Object& arrow = page.Require("btn_UpgradeConfirm");
    SetGreyed(arrow, !CanUpgrade(save));
    // The arrow stays open to a player who has too few coins, so that the tap can explain why; at
    // the top level it takes no taps.
    arrow.Require<engine::BoxCollider>().SetEnabled(!atTop);
    auto& nudge = arrow.Require<engine::Animation>("Arrow");
    CanUpgrade(save) ? nudge.Play("Arrow_Active") : nudge.Finish();
}

void AddCoinUpgrade(GameManager& hub, engine::Object& page) {
    hub.routes.SetLook("btn_Upgrade_Confirm", {.leave = [](engine::Object& arrow) {
                           arrow.Require<engine::Animation>().Play("Arrow_Active");
                       }});
    hub.routes.OnButton("btn_UpgradeConfirm", [&hub] { Ask(hub); });
    // The page is held by reference, so it must live as long as the routes.
    hub.routes.OnYes(CurrentScene::Titles, kUpgradeQuestion,
                     [&hub, &page](const Message&) { UpgradeCoin(hub, page); });
}

}  // namespace game
