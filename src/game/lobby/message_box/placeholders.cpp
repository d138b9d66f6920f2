/*
 * Puts the amounts into the text of a message box. The current scene picks a helper, and the
 * helper, in some scenes by the kind of the message, picks the values and number formats that
 * replace the marks %, $ and #. Texts that are already complete are returned before the scene is
 * looked at.
 */
#include "game/lobby/message_box/placeholders.h"

#include <algorithm>

#include "game/hub/game_manager.h"
#include "game/hub/screens.h"
#include "game/hub/titles.h"
#include "game/lobby/level_manager.h"
#include "game/lobby/store/store_page.h"
#include "record/amount_text.h"

namespace game {
namespace {

using record::CurrencyType;
using record::GroupedNumber;
using record::PlainNumber;

constexpr BoxKind kCoinLevelOffer{10};
constexpr BoxKind kCoinLevelReached{11};
constexpr BoxKind kGameOverReward{30};

std::string ForStore(const Message& message) {
    // Only an exchange names two amounts, the reward at % and the currency at $; other store
    // messages fill % alone.
    if (message.kind != kExchange) return Fill(message.text, "%", CurrencyType(message.rewards));
    return Fill(Fill(message.text, "%", GroupedNumber(message.rewards)), "$", CurrencyType(message.currency));
}

// The diamonds come from the text table under a key built from the chosen room, such as Level_3.
// The level page must exist by then, because it is what sets hub.level_Manager.
std::string ForRooms(const GameManager& hub, const Message& message) {
    const std::string room = "Level_" + std::to_string(hub.level_Manager->CurrentLevel());
    const std::string diamonds = std::to_string(hub.texts.Integer("Level", room, "Diamond"));
    return Fill(Fill(message.text, "%", diamonds), "#", hub.texts.Other("Game"));
}

std::string ForGameOver(const GameManager& hub, const Message& message) {
    if (message.kind == kGameOverReward) return Fill(message.text, "%", PlainNumber(message.rewards));
    // This $ is a plain sign in front of the amount, not a mark to be filled. A price of 50 per
    // card is shown as the text for 100.
    return Fill(message.text, "%", "$ " + CurrencyType(2 * hub.screens.gameOver->PricePerCard()));
}

std::string ForTitles(const GameManager& hub, const Message& message) {
    const record::GameSave& save = hub.gameSave;
    if (message.kind == kCoinLevelOffer || message.kind == kCoinLevelReached) {
        // At the top level the text goes out as it is, with no number filled in.
        if (save.CurrencyLevel >= record::kTopCoinLevel) return message.text;
        // At coin level 3 the offer names level 4, while the box for a level reached names 3.
        return Fill(message.text, "%",
                    std::to_string(save.CurrencyLevel + (message.kind == kCoinLevelOffer ? 1 : 0)));
    }

    // Only the next title is ever for sale.
    const TitlePrice price = PriceOfTitle(hub.texts, std::min(save.CurrentTitle + 1, record::kTitles));
    return Fill(Fill(message.text, "%", CurrencyType(price.coins)), "$", GroupedNumber(price.diamonds));
}

// These texts are shown as they stand, so a % or $ inside them is not taken for a mark.
bool IsFinished(const Message& message) {
    return message.literal || message.kind == BoxKind::AdOffer || message.kind == BoxKind::LobbyMessage ||
           message.kind == BoxKind::Backend;
}

}  // namespace

std::string FillPlaceholders(const GameManager& hub, const Message& message) {
    if (IsFinished(message)) return message.text;

    switch (hub.currentScene) {
        case CurrentScene::Purchase: return ForStore(message);
        case CurrentScene::Level: return ForRooms(hub, message);
        case CurrentScene::GameOver: return ForGameOver(hub, message);
        case CurrentScene::Titles: return ForTitles(hub, message);
        case CurrentScene::Quest:
        case CurrentScene::Friend:
        case CurrentScene::SignIn: return Fill(message.text, "%", PlainNumber(message.rewards));
        default: return Fill(message.text, "%", GroupedNumber(message.rewards));
    }
}

}  // namespace game
