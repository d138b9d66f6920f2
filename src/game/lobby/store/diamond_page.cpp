/*
 * Draws the diamond packs with their bonus and price, and hands a tap to the hub's store, to the
 * subscription or to the offer wall. Refresh notes the record's buyTime and writes the cards and
 * banner from it; Update compares the two each frame and redraws when they differ. Choose asks no
 * question of its own, so the page has no Confirm.
 */
#include "game/lobby/store/diamond_page.h"

#include <fmt/core.h>

#include "game/hub/advertisements.h"
#include "game/hub/game_manager.h"
#include "game/lobby/frame/widgets.h"
#include "record/amount_text.h"
#include "vintrel/vintrel.h"

namespace game {
namespace {

/// The packs are the cards "1" to "5"; the card after them leads to the offer wall.
constexpr int kPacks = record::kDiamondPacks.size();

}  // namespace

DiamondPage::DiamondPage(GameManager& hub, engine::Object& root)
    : StorePage(hub, root, CardRow(kPacks + 1)) {}

void DiamondPage::Refresh() {
    // Noted before DrawBanner, which reads it; left stale, it would make Update redraw on every
    // frame.
    shownBuyTime_ = hub_.gameSave.buyTime;
    for (int pack = 0; pack < kPacks; ++pack) DrawPack(pack);
    DrawBanner();

    engine::Object& first = Card("1");
    // For a non-member these texts replace what DrawPack has just written on card 1, so they must
    // follow the loop.
    SetShown(first, "VIP", !hub_.isVIP);
    if (hub_.isVIP) return;
    SetText(first, "Title", hub_.texts.Name("Shop", "VIP"));
    SetText(first, "Note", hub_.texts.Content("Shop", "VIP"));
    SetText(first, "btn_Buy/Text", hub_.texts.Name("Shop", "Subscribe"));
}

void DiamondPage::Update() {
    StorePage::Update();
    // The daily bonus comes back at midnight.
    if (shownBuyTime_ != hub_.gameSave.buyTime) Refresh();
}

void DiamondPage::Choose(const std::string& card) {
    if (!hub_.Backend().HasNetwork())
        return hub_.messages.Notify(hub_.texts.Message("TEXT_NOTICE_PURCHASEFAILED"));

    // Card "6" gives index 5, one past the last pack, which is the offer wall.
    const int pack = std::stoi(card) - 1;
    if (pack == kPacks) return OpenOfferWall(hub_);
    if (pack == 0 && !hub_.isVIP) return hub_.store.Subscribe();
    hub_.store.Purchase(pack);
}

void DiamondPage::DrawPack(int pack) {
    const int base = record::kDiamondPacks.at(pack).diamonds;
    // With a base of 100 and a total of 150, the note names 100 and 50; with no bonus the plain
    // word stands instead.
    const int total = record::WithPurchaseBonus(hub_.gameSave, base);
    const std::string bonus = Fill(Fill(hub_.texts.Name("Shop", "Bonus"), "%", record::GroupedNumber(base)),
                                   "$", record::GroupedNumber(total - base));
    const Price& price = hub_.store.PriceOf(pack);

    engine::Object& card = Card(std::to_string(pack + 1));
    SetText(card, "Title", hub_.texts.Name("Shop", fmt::format("Pack_{}", pack + 1)));
    SetAmount(card, "Amount", record::GroupedNumber(total));
    SetText(card, "Note", total > base ? bonus : hub_.texts.Name("Shop", "Diamond_1"));
    // A price with an empty amount leaves the plain word on the button.
    SetText(card, "btn_Buy/Text",
            price.amount.empty() ? hub_.texts.Name("Shop", "Buy") : price.sign + price.amount);
}

void DiamondPage::DrawBanner() {
    const bool isFirstEver = shownBuyTime_ == record::kNeverBought;
    SetShown(Root(), "Discount", isFirstEver || shownBuyTime_ == 0);
    SetSprite(Root(), "Discount/Word", hub_.Localized(isFirstEver ? "Banner_2_" : "Banner_1_"));
}

}  // namespace game
