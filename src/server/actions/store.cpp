/*
 * Records signed purchases, pays out offers and lists bundles. Offers and bundles come from the
 * server's options, while the database keeps what each player has bought or claimed. Listing skips
 * the offers that the player has claimed, and it must look for a claim under the same reward name
 * that redemption uses.
 */
#include <algorithm>

#include <nlohmann/json.hpp>

#include "protocol/action_names.h"
#include "protocol/digest.h"
#include "protocol/error_texts.h"
#include "protocol/json_text.h"
#include "protocol/receipt.h"
#include "server/actions/request.h"
#include "server/options.h"
#include "server/storage/accounts.h"

namespace server {
namespace {

namespace action = protocol::action;
namespace error = protocol::error;
using nlohmann::json;

json CompletePurchase(Request& request) {
    const std::string text = request.Text("google_payload");
    const std::string signature = protocol::ReceiptSignature(text, request.options.hashKey);
    // The signature covers the text exactly as sent, so it is checked before parsing; JSON written
    // anew could differ in spacing or key order and no longer match.
    Require(protocol::SecretsEqual(request.Text("google_signature"), signature), error::kPurchaseVerify);

    json receipt = protocol::ParseJson(text);
    // The object check comes first because a lookup by name throws on an array. A missing name
    // reads as null here, which is not a text, and so is refused.
    Require(receipt.is_object() && receipt["orderId"].is_string() && receipt["productId"].is_string(),
            error::kPurchaseVerify);
    const std::string order = receipt["orderId"];
    const std::string product = receipt["productId"];
    // No row goes in when the receipt conflicts with a stored one, and that is how a repeated
    // purchase is noticed.
    Require(request.db.Run("INSERT OR IGNORE INTO receipts VALUES (?, ?, ?)", {order, request.uid, product}),
            error::kPurchaseDuplicate);
    return {};
}

std::string RewardName(const Offer& offer) {
    return "offer/" + offer.id;
}

json ListOffers(Request& request) {
    Require(!request.options.offers.empty(), error::kOffersNotSupported);
    json wall = json::array();
    for (const Offer& offer : request.options.offers) {
        if (IsClaimed(request.db, request.uid, RewardName(offer))) continue;
        wall.push_back({{"id", offer.id},
                        {"name", offer.name},
                        {"description", offer.description},
                        {"logo_url", offer.logoUrl},
                        {"download_id", offer.downloadId},
                        {"prize", offer.prize}});
    }
    return {{"wall", wall}};
}

json RedeemOffer(Request& request) {
    const auto& offers = request.options.offers;
    const auto offer = std::ranges::find(offers, request.Text("id"), &Offer::id);
    // The end check must come first, since the claim reads through the iterator. The prize below
    // is taken from the options, never from the request.
    Require(offer != offers.end() && Claim(request.db, request.uid, RewardName(*offer)),
            error::kOfferUnavailable);
    return {{"prize", offer->prize}};
}

json ListBundles(Request& request) {
    json bundles = json::array();
    for (const auto& [key, url, version] : request.options.bundles)
        bundles.push_back({{"key", key}, {"url", url}, {"version", version}});
    return {{"data", bundles}};
}

constexpr Action kStoreActions[] = {
    {action::kPurchaseComplete, CompletePurchase},
    {.name = action::kOfferwallList, .handle = ListOffers, .readsOnly = true},
    {action::kOfferwallRedeem, RedeemOffer},
    {.name = action::kGameContent, .handle = ListBundles, .access = Access::Anyone, .readsOnly = true},
};

}  // namespace

std::span<const Action> StoreActions() {
    return kStoreActions;
}

}  // namespace server
