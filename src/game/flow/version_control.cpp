/*
 * Turns the coin levels, titles and unlocked rooms of an old record back into coins and diamonds.
 * `CoinLevelCheck`, `TitleCheck` and `LevelCheck` run in that order, and each pays, resets what it
 * paid for and saves before `Announce` leads on to the next. Only the last one writes the new data
 * version, so a start that was cut short begins the chain again on the record as last saved. The
 * state stays `WaitingForResponse` until `FinishMigration`.
 */
#include "game/flow/version_control.h"

#include <array>
#include <cmath>

#include <fmt/core.h>

#include "engine/storage/settings.h"
#include "game/hub/game_manager.h"
#include "game/hub/titles.h"
#include "game/hub/wallet.h"
#include "record/amount_text.h"
#include "record/currencies.h"
#include "vintrel/vintrel.h"

namespace game {
namespace {

using record::GameSave;

constexpr int kGameDataVersion = 1;
constexpr double kCoinLevelFactor = 100000;

struct RoomRefund {
    bool GameSave::*unlocked;
    int diamonds;
};

constexpr std::array kRoomRefunds{
    RoomRefund{&GameSave::Level_5_Unlocked, 100},  RoomRefund{&GameSave::Level_6_Unlocked, 200},
    RoomRefund{&GameSave::Level_7_Unlocked, 400},  RoomRefund{&GameSave::Level_8_Unlocked, 800},
    RoomRefund{&GameSave::Level_9_Unlocked, 1600}, RoomRefund{&GameSave::Level_10_Unlocked, 3200},
};

/// What a step gave back: `first` goes into its message's "%", and `second` into its "$".
struct Refund {
    const char* messageKey;
    BoxKind kind;
    double first = 0;
    double second = 0;
};

/// Goes on to `next`, after a box if there is anything to tell.
void Announce(GameManager& hub, const Refund& refund, void (*next)(GameManager&)) {
    // With nothing to tell, the next step runs inside this call; otherwise it waits for the answer
    // to the box, whichever button that is.
    if (refund.first <= 0 && refund.second <= 0) return next(hub);

    std::string text = Fill(hub.texts.Message(refund.messageKey), "%", record::CurrencyType(refund.first));
    text = Fill(text, "$", record::CurrencyType(refund.second));
    hub.messages.Interrupt({.text = text, .buttons = {BTN_TEXT_YES}, .kind = refund.kind},
                           [&hub, next](Answer) { next(hub); });
}

void FinishMigration(GameManager& hub) {
    hub.sceneState = State::EnteringMenu;
}

// `std::exchange` reads and clears each flag in one go, so a room is counted once. Rooms 5 and 7
// unlocked give 100 + 400 = 500 diamonds.
void LevelCheck(GameManager& hub) {
    int diamonds = 0;
    for (const RoomRefund& room : kRoomRefunds)
        if (std::exchange(hub.gameSave.*room.unlocked, false)) diamonds += room.diamonds;
    if (diamonds > 0) DiamondUpdate(hub, diamonds, Save::No);

    // The version and the record belong in one write: if the version alone were stored, the next
    // start would skip the chain and the rooms would never be refunded.
    hub.GetEngine().GetSettings().Together([&] {
        hub.Backend().SetGameDataVersion(kGameDataVersion);
        hub.SaveGame();
    });
    Announce(hub, {"TEXT_RETURN_LEVEL", BoxKind::RoomRefund, static_cast<double>(diamonds)}, FinishMigration);
}

void TitleCheck(GameManager& hub) {
    double coins = 0;
    double diamonds = 0;
    // Counts the current title too: a `CurrentTitle` of 3 adds the prices of titles 1, 2 and 3.
    for (int title = 1; title <= hub.gameSave.CurrentTitle; ++title) {
        const TitlePrice price = PriceOfTitle(hub.texts, title);
        coins += price.coins;
        diamonds += price.diamonds;
    }
    if (coins > 0) CoinUpdate(hub, coins, Save::No);
    if (diamonds > 0) DiamondUpdate(hub, static_cast<int>(diamonds), Save::No);
    hub.gameSave.CurrentTitle = 1;

    hub.SaveGame();
    Announce(hub, {"TEXT_RETURN_TITLE", BoxKind::TitleRefund, coins, diamonds}, LevelCheck);
}

// Must run before `TitleCheck`, whose coins would otherwise be multiplied along with the balance.
void CoinLevelCheck(GameManager& hub) {
    GameSave& save = hub.gameSave;
    const double before = save.Currency;
    if (save.CurrencyLevel > 1) {
        // Each level above 1 is worth a factor of 100,000: 5 coins at level 3 become 5 * 100,000^2
        // = 5 * 10^10. A balance of zero or less becomes the factor itself.
        const double factor = std::pow(kCoinLevelFactor, save.CurrencyLevel - 1);
        save.Currency = record::NumberLimit(before > 0 ? before * factor : factor);
    }
    save.CurrencyLevel = 1;

    hub.SaveGame();
    Announce(hub, {"TEXT_RETURN_COINLEVEL", BoxKind::CoinLevelRefund, save.Currency - before}, TitleCheck);
}

}  // namespace

void VersionUpdate(GameManager& hub) {
    hub.sceneState = State::WaitingForResponse;
    if (hub.Backend().GetGameDataVersion() < kGameDataVersion) {
        CoinLevelCheck(hub);
    } else {
        FinishMigration(hub);
    }
}

}  // namespace game
