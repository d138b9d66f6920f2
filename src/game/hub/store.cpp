/*
 * Sells diamond packs and the subscription through the backend, which answers later through the
 * `on...` methods with rows of text fields. A successful purchase is matched to its pack, noted in
 * the record, credited and announced. Membership lives in three places, the record's end date, the
 * hub's `isVIP` and the store's badge, which SetMembership brings into line. An end date that has
 * passed clears the membership and asks the backend whether it was renewed.
 */
#include "game/hub/store.h"

#include <string_view>

#include "game/hub/game_manager.h"
#include "game/hub/screens.h"
#include "game/hub/wallet.h"
#include "record/amount_text.h"
#include "record/converters.h"
#include "vintrel/vintrel.h"

namespace game {
namespace {

constexpr const char* kPurchased = "TEXT_NOTICE_PURCHASESUCCESS";
constexpr const char* kSubscribed = "TEXT_NOTICE_VIP_SUCCESS";
constexpr const char* kCancelled = "TEXT_NOTICE_PURCHASECANCELLED";

/// A field that a short answer lacks reads as "".
std::string Field(const Store::Fields& fields, size_t index) {
    return index < fields.size() ? fields[index] : "";
}

bool IsTrue(const Store::Fields& fields, size_t index) {
    return record::StringToBool(Field(fields, index), false);
}

// Splits before the first digit: "US$4.99" becomes "US$" and "4.99". A currency that follows the
// number stays with it in the second part. Without any digit the whole text goes into the first
// part; the `min` keeps the second `substr` within the text.
Price SplitPrice(const std::string& text) {
    const size_t firstDigit = std::min(text.find_first_of("0123456789"), text.size());
    return {text.substr(0, firstDigit), text.substr(firstDigit)};
}

void Tell(GameManager& hub, const char* messageKey, int diamonds = 0) {
    const std::string text = Fill(hub.texts.Message(messageKey), "%", record::GroupedNumber(diamonds));
    // The chest page learns of a membership only when it opens, so a new one sends the player out of it.
    // Anything else leaves the chests as they were, and the player where they were.
    const bool changesChests = std::string_view(messageKey) == kSubscribed;
    hub.messages.Interrupt({.text = text}, [&hub, changesChests](Answer) {
        if (changesChests && hub.IsAt(CurrentScene::Chest, State::Listening))
            hub.SceneTransition(CurrentScene::Menu);
    });
}

}  // namespace

void Store::QueryPrices() {
    std::vector<std::string> ids;
    ids.reserve(record::kDiamondPacks.size());
    for (const record::DiamondPack& pack : record::kDiamondPacks) ids.push_back(ProductId(pack));
    hub_.Backend().QueryItems(hub_.gameManager_Obj, "onQueryItems", ids);
}

// Field 0 holds the product id and field 2 the price. Rows for unknown products are passed over,
// and packs without a row keep the price they had.
void Store::onQueryItems(const Rows& rows) {
    for (const Fields& row : rows)
        if (const int pack = FindPack(Field(row, 0)); pack >= 0) prices_.at(pack) = SplitPrice(Field(row, 2));
}

void Store::Purchase(int pack) {
    hub_.Backend().PurchaseItem(hub_.gameManager_Obj, "onPurchaseItem",
                                ProductId(record::kDiamondPacks.at(pack)));
}

void Store::PurchaseCheck() {
    Purchase(record::OfferedPack(hub_.gameSave));
}

void Store::onPurchaseItem(const Fields& answer) {
    if (!IsTrue(answer, 0)) return Tell(hub_, kCancelled);

    const int pack = FindPack(Field(answer, 2));
    if (pack < 0) return;
    // Noted before ReturnIAB, which asks for the save.
    record::UpdateLastPurchase(hub_.gameSave, pack);
    ReturnIAB(record::kDiamondPacks.at(pack).diamonds, kPurchased);
}

void Store::ReturnIAB(int diamonds, const char* messageKey) {
    // Fixed before the payment is noted, so that noting it can't alter this amount. The balance
    // and the message both use the same figure.
    const int credited = record::WithPurchaseBonus(hub_.gameSave, diamonds);
    record::NotePayment(hub_.gameSave, hub_.Now());
    DiamondUpdate(hub_, credited, Save::Yes);
    hub_.screens.store->RewardUpdate();
    Tell(hub_, messageKey, credited);
}

void Store::Subscribe() {
    hub_.Backend().SubscribeItem(hub_.gameManager_Obj, "onSubscribeItem", ProductId(record::kSubscription));
}

void Store::onSubscribeItem(const Fields& answer) {
    if (answer.empty()) return;

    // A refusal may come from a player who is already a member. The membership is cleared for now
    // and the backend asked; the flag makes that answer, and not this one, tell the player the
    // outcome.
    if (!IsTrue(answer, 0)) {
        SetMembership(0);
        isFromSubscribe_ = true;
        QuerySubscription();
    } else if (Field(answer, 3) == ProductId(record::kSubscription)) {
        // Set before the diamonds are credited, so that the save made there includes the new end
        // date.
        SetMembership(MembershipEnd(Field(answer, 1)));
        ReturnIAB(record::kSubscription.diamonds, kSubscribed);
    }
}

void Store::QuerySubscription() {
    hub_.Backend().QuerySubscription(hub_.gameManager_Obj, "onQuerySubscription",
                                     {ProductId(record::kSubscription)});
}

void Store::onQuerySubscription(const Rows& rows) {
    for (const Fields& row : rows) {
        if (Field(row, 0) != ProductId(record::kSubscription)) continue;

        // Taking an end that is already past would expire it in the next frame and ask again, for ever.
        const record::Timestamp end = MembershipEnd(Field(row, 2));
        SetMembership(IsTrue(row, 1) && end > hub_.Now() ? end : 0);
        hub_.SaveGame();
        // Reading the flag also lowers it, so one refused subscription is announced at most once.
        // Checks after an expiry do not raise it.
        if (std::exchange(isFromSubscribe_, false)) Tell(hub_, hub_.isVIP ? kSubscribed : kCancelled);
    }
}

// The backend counts from the start of the current local day, not from now: 172800 means the
// midnight two days after today's, whatever the hour.
record::Timestamp Store::MembershipEnd(const std::string& secondsFromMidnight) const {
    return record::LocalMidnight(hub_.Now()) + record::StringToInt(secondsFromMidnight, 0);
}

// An end of 0 stands for no membership. The caller has to see to saving.
void Store::SetMembership(record::Timestamp end) {
    hub_.gameSave.vipExpirationDate = std::max<record::Timestamp>(end, 0);
    hub_.isVIP = end > 0;
    hub_.screens.store->VIPCheck();
}

// With the time at 1000, an end of 1500 only confirms the membership. An end of 900 is reset to 0
// before the query goes out, so the next call finds 0 and does not ask again while the answer is
// pending.
void Store::OtherPuchaseCheck() {
    const record::Timestamp now = hub_.Now();
    record::ExpireItems(hub_.gameSave, now);

    const record::Timestamp end = hub_.gameSave.vipExpirationDate;
    if (end > now) {
        hub_.isVIP = true;
    } else if (end > 0) {
        SetMembership(0);
        QuerySubscription();
    }
}

std::chrono::seconds Store::TimeLeft(record::Timestamp end) const {
    const record::Timestamp now = hub_.Now();
    // An end in the past gives zero, never a negative time.
    return std::chrono::seconds(std::max(end, now) - now);
}

std::string Store::ProductId(const record::DiamondPack& product) const {
    return hub_.Config().productPrefix + std::string(product.suffix);
}

// The reverse of ProductId: compares complete ids, prefix included, and returns an index into
// `kDiamondPacks`. Callers must check for -1 before they use it.
int Store::FindPack(const std::string& productId) const {
    for (int pack = 0; pack < std::ssize(record::kDiamondPacks); ++pack)
        if (ProductId(record::kDiamondPacks.at(pack)) == productId) return pack;
    return -1;
}

}  // namespace game
