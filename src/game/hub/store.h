#pragma once

#include <array>
#include <chrono>
#include <string>
#include <vector>

#include "record/purchases.h"

namespace game {

class GameManager;

/// A price as the platform's store words it, split at its first digit: "NT$" and "30.00".
struct Price {
    std::string sign;
    std::string amount;
};

/// Buying for money through the host, and the timed items.
class Store {
public:
    using Fields = std::vector<std::string>;
    using Rows = std::vector<Fields>;

    explicit Store(GameManager& hub) : hub_(hub) {}

    /// Asks for the packs' prices; the answer goes to "onQueryItems" on the hub's object.
    void QueryPrices();
    /// The price of a pack of `record::kDiamondPacks`; empty when the store named none.
    const Price& PriceOf(int pack) const { return prices_.at(pack); }

    /// Each starts a purchase. The store credits it, or says that it was cancelled, by itself.
    void Purchase(int pack);
    /// Buys the pack that is offered next.
    void PurchaseCheck();
    void Subscribe();

    /// Once per frame: ends the timed items that have run out, and keeps the hub's `isVIP` true to the
    /// record.
    void OtherPuchaseCheck();
    /// What is left of an item that ends at `end`; zero once it has ended, or when it has no end.
    std::chrono::seconds TimeLeft(record::Timestamp end) const;

    // The host's answers.
    void onQueryItems(const Rows& rows);
    void onPurchaseItem(const Fields& answer);
    void onSubscribeItem(const Fields& answer);
    void onQuerySubscription(const Rows& rows);

private:
    std::string ProductId(const record::DiamondPack& product) const;
    /// The index of the pack with that product id, or -1.
    int FindPack(const std::string& productId) const;
    void QuerySubscription();
    record::Timestamp MembershipEnd(const std::string& secondsFromMidnight) const;
    /// 0 ends it.
    void SetMembership(record::Timestamp end);
    void ReturnIAB(int diamonds, const char* messageKey);

    GameManager& hub_;
    std::array<Price, record::kDiamondPacks.size()> prices_;
    /// An attempt to subscribe has failed, and the player waits to hear how things stand.
    bool isFromSubscribe_ = false;
};

}  // namespace game
