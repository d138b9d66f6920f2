/*
 * Sells the items of the store table for diamonds. Choose points chosen_ at the tapped item and
 * asks, and Confirm grants that item and takes its price. Both first pass through RefuseNeedless,
 * which reads chosen_, so Choose must have found an item before Confirm runs.
 */
#include "game/lobby/store/item_page.h"

#include <algorithm>

#include <fmt/core.h>

#include "game/hub/game_manager.h"
#include "game/hub/wallet.h"
#include "game/lobby/frame/widgets.h"
#include "record/amount_text.h"

namespace game {
namespace {

/// How much of it there is: "7 days".
std::string Extent(const Texts& texts, const record::StoreItem& item) {
    // An item without an end is measured in raises, the others in days, where 1 takes the singular
    // word.
    if (!item.end) return fmt::format("{} {}", item.raises, texts.Name("Shop", "Raises"));
    return fmt::format("{} {}", item.days, texts.Name("Shop", item.days == 1 ? "Day" : "Days"));
}

}  // namespace

ItemPage::ItemPage(GameManager& hub, engine::Object& root)
    : StorePage(hub, root, CardRow(record::kStoreItems.size())) {}

void ItemPage::Refresh() {
    for (const record::StoreItem& item : record::kStoreItems) {
        // Cards carry the item's name, which is also the key of its texts and what a tap hands to
        // Choose.
        engine::Object& card = Card(std::string(item.name));
        SetText(card, "Title", hub_.texts.Name("Shop", item.name));
        SetText(card, "Day", Extent(hub_.texts, item));
        SetText(card, "Note", hub_.texts.Content("Shop", item.name));
        SetText(card, "btn_Exchange/Text", record::GroupedNumber(item.price));
        SetShown(card, "Owned", record::OwnsForGood(hub_.gameSave, item));
    }
}

void ItemPage::Choose(const std::string& card) {
    const auto* item = std::ranges::find(record::kStoreItems, card, &record::StoreItem::name);
    if (item == record::kStoreItems.end()) return;

    // Set before the check below, which reads it. It points into the table itself, so it stays
    // valid while the question is open.
    chosen_ = item;
    if (RefuseNeedless()) return;
    const std::string text =
        Fill(hub_.texts.Message("TEXT_NOTICE_ITEMS"), "[item]", hub_.texts.Name("Shop", card));
    AskToSpend({.text = Fill(text, "[extent]", Extent(hub_.texts, *item)),
                .kind = kExchange,
                .rewards = static_cast<double>(item->price)});
}

void ItemPage::Confirm() {
    // A purchase for money may have been answered while the question was open.
    if (RefuseNeedless() || !Affords(chosen_->price)) return;

    // The item is granted first, so that the save made with the payment holds both.
    record::GrantItem(hub_.gameSave, *chosen_, hub_.Now());
    DiamondUpdate(hub_, -chosen_->price, Save::Yes);
    hub_.sounds.Play(Effect::Reward);
}

// True tells the caller to stop, the player having been told already.
bool ItemPage::RefuseNeedless() const {
    const bool needless = record::OwnsForGood(hub_.gameSave, *chosen_);
    if (needless) hub_.messages.Notify(hub_.texts.Message("TEXT_NOTICE_ADS_REMOVED"));
    return needless;
}

}  // namespace game
