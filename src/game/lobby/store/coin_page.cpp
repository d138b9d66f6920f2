/*
 * Trades diamonds for coins at a rate taken from the next room's minimum. Refresh stores that
 * minimum and writes the cards, Choose notes a price and asks, and Confirm makes the trade. The
 * stored minimum stays the rate until the next Refresh, so a Refresh must come before the other
 * two.
 */
#include "game/lobby/store/coin_page.h"

#include <array>

#include "game/hub/game_manager.h"
#include "game/hub/progress.h"
#include "game/hub/wallet.h"
#include "game/lobby/frame/widgets.h"
#include "record/amount_text.h"
#include "record/rooms.h"

namespace game {
namespace {

/// The offers on the cards "1" to "5". The first buys exactly the next room's minimum.
constexpr std::array kGemPrices{200, 600, 2500, 5500, 12500};

}  // namespace

CoinPage::CoinPage(GameManager& hub, engine::Object& root)
    : StorePage(hub, root, CardRow(kGemPrices.size())) {}

void CoinPage::Refresh() {
    nextRoomMinimum_ = record::NextRoomMinimum(hub_.gameSave.Currency);
    for (size_t offer = 0; offer < kGemPrices.size(); ++offer) {
        engine::Object& card = Card(std::to_string(offer + 1));
        SetCoin(card, "Amount/Icon", hub_.gameSave.CurrencyLevel);
        SetAmount(card, "Amount", record::CurrencyType(CoinsFor(kGemPrices[offer])));
        SetText(card, "btn_Exchange/Text", record::GroupedNumber(kGemPrices[offer]));
    }
}

void CoinPage::Choose(const std::string& card) {
    // Card names count from 1: "3" reads index 2, the price 2500.
    chosenPrice_ = kGemPrices.at(std::stoul(card) - 1);
    AskToSpend({.text = hub_.texts.Message("TEXT_NOTICE_EXCHANGE"),
                .kind = kExchange,
                .rewards = static_cast<double>(chosenPrice_),
                .currency = CoinsFor(chosenPrice_)});
}

void CoinPage::Confirm() {
    if (!Affords(chosenPrice_)) return;
    const double coins = CoinsFor(chosenPrice_);
    // The coins go in unsaved and the diamond step saves, so one save holds both sides of the
    // trade.
    CoinUpdate(hub_, coins, Save::No);
    ReportProgress(hub_, Achievement::Coins, coins);
    DiamondUpdate(hub_, -chosenPrice_, Save::Yes);
    hub_.sounds.Play(Effect::Reward);
    Refresh();
}

double CoinPage::CoinsFor(int diamonds) const {
    // With a next minimum of 1,000,000, 200 diamonds give 1,000,000 coins and 600 give 3,000,000.
    return nextRoomMinimum_ / kGemPrices.front() * diamonds;
}

}  // namespace game
