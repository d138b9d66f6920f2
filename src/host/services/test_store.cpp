/*
 * Sells the products of the configured price list and answers in strings of fields and rows.
 * Purchase() and Subscribe() both go through Offer(), which asks the player in a panel and calls
 * their `sell` function on a yes. A subscription is kept in the settings as its end in Unix
 * seconds, which Subscribe() extends and QuerySubscriptions() reads. While the host is failing
 * PriceOf() finds nothing, so queries leave products out and sales are refused.
 */
#include "host/services/test_store.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>

#include <nlohmann/json.hpp>

#include "engine/core/clock.h"
#include "engine/engine.h"
#include "engine/scene/object.h"
#include "engine/storage/settings.h"
#include "protocol/json_text.h"
#include "protocol/receipt.h"

namespace host {
namespace {

constexpr std::size_t kOrderIdBytes = 16;

/// "pile" of "pomquill.product.gem.pile".
std::string ProductOf(const std::string& productId) {
    // An id without a dot is returned whole, as npos + 1 wraps round to 0.
    return productId.substr(productId.rfind('.') + 1);
}

std::string SubscriptionKey(const std::string& productId) {
    return "host.subscription." + productId;
}

// The random order id makes two receipts for the same product differ.
std::string NewReceipt(const std::string& productId) {
    return protocol::WriteJson({{"orderId", protocol::RandomHex(kOrderIdBytes)}, {"productId", productId}});
}

void AddRow(std::string& rows, const std::string& row) {
    rows += (rows.empty() ? "" : vintrel::kRowSeparator) + row;
}

class StorePanel final : public Panel {
public:
    StorePanel(const Words& words, std::string product, std::string price, std::function<void(bool)> decided)
        : Panel("store"),
          words_(words),
          product_(std::move(product)),
          price_(std::move(price)),
          decided_(std::move(decided)) {}

    // Leaving the panel is a refusal, so the game still gets its answer.
    void Dismiss() override { Decide(false); }
    void Press(engine::Object& /*buy*/) override { Decide(true); }

private:
    void Fill() override {
        SetText("Ribbon/Title", words_.Get("Store.Title"));
        // The picture is found by the product's short name, so a product on sale needs a part of
        // that name here.
        Part("Goods/Pictures/" + product_).SetActive(true);
        SetText("Goods/Name", words_.Get("Product." + product_));
        SetText("Goods/Price", words_.Get("Store.Price", price_));
        SetText("Notice", words_.Get("Store.Notice"));
        SetText("Buy/Face/Label", words_.Get("Buy"));
        SetText("Cancel/Face/Label", words_.Get("Cancel"));
    }

    void Decide(bool buy) {
        Close();
        decided_(buy);
    }

    const Words& words_;
    std::string product_;
    std::string price_;
    std::function<void(bool)> decided_;
};

}  // namespace

void TestStore::QueryPrices(const vintrel::HostReply& reply, const std::vector<std::string>& productIds) {
    std::string rows;
    for (const std::string& id : productIds) {
        // A product without a price gets no row; if none has one, the reply is an empty text.
        if (const auto price = PriceOf(id)) AddRow(rows, Fields({id, "-", *price}));
    }
    desk_.outbox.Post(reply, rows);
}

void TestStore::Purchase(const vintrel::HostReply& reply, const std::string& productId) {
    Offer(reply, productId, Fields({"false", "-", productId}), [productId](const std::string& receipt) {
        return Fields({"true", receipt, productId});
    });
}

void TestStore::QuerySubscriptions(const vintrel::HostReply& reply,
                                   const std::vector<std::string>& productIds) {
    std::string rows;
    for (const std::string& id : productIds) {
        if (!PriceOf(id)) continue;
        const std::int64_t end = SubscriptionEnd(id);
        // SubscriptionEnd() gives the present moment when nothing runs, so the comparison has to
        // be strict.
        const bool active = end > desk_.engine.GetClock().UnixSeconds();
        AddRow(rows, active ? Fields({id, "true", SecondsFromMidnight(end)}) : Fields({id, "false", "0"}));
    }
    desk_.outbox.Post(reply, rows);
}

void TestStore::Subscribe(const vintrel::HostReply& reply, const std::string& productId) {
    // The refusal keeps the field order of a success: outcome, seconds, receipt, product.
    Offer(reply, productId, Fields({"false", "0", "-", productId}),
          [this, productId](const std::string& receipt) {
              // A renewal adds to the time left: with 10 days to go the new end is 40 days away,
              // and with none it is 30.
              const std::int64_t end = SubscriptionEnd(productId) + kSubscriptionSeconds;
              desk_.engine.GetSettings().SetString(SubscriptionKey(productId), std::to_string(end));
              return Fields({"true", SecondsFromMidnight(end), receipt, productId});
          });
}

void TestStore::Offer(const vintrel::HostReply& reply, const std::string& productId, std::string refusal,
                      const std::function<std::string(const std::string& receipt)>& sell) {
    const auto price = PriceOf(productId);
    if (!price) {
        desk_.outbox.Post(reply, std::move(refusal));
        return;
    }
    // Captures copies of the reply, the refusal and `sell`, because the caller's own are gone by
    // the time the player decides.
    desk_.panels.Show<StorePanel>(desk_.words, ProductOf(productId), *price, [=, this](bool buy) {
        if (!buy) return desk_.outbox.Post(reply, refusal);
        const std::string receipt = NewReceipt(productId);
        desk_.journal.Write("purchase", productId);
        // `sell` runs before the reply is paid, so a subscription is already stored when the game
        // hears of it. The signature covers the receipt alone.
        desk_.outbox.Pay(reply, Fields({sell(receipt), protocol::ReceiptSignature(receipt, hashKey_)}));
    });
}

std::optional<std::string> TestStore::PriceOf(const std::string& productId) const {
    const auto found = desk_.config.prices.find(ProductOf(productId));
    if (found == desk_.config.prices.end() || desk_.outbox.conduct.failing) return std::nullopt;
    return found->second;
}

std::int64_t TestStore::SubscriptionEnd(const std::string& productId) const {
    // The game reads the seconds as a 32-bit number.
    constexpr std::int64_t kFurthest = 1'000'000'000;
    const std::int64_t now = desk_.engine.GetClock().UnixSeconds();
    const std::string stored = desk_.engine.GetSettings().GetString(SubscriptionKey(productId));
    // Missing or unreadable text is read as 0, and the clamp lifts that, like an end already past,
    // to `now`.
    return std::clamp<std::int64_t>(std::strtoll(stored.c_str(), nullptr, 10), now, now + kFurthest);
}

/// The game adds a subscription's seconds to the start of the local day, not to the present moment.
std::string TestStore::SecondsFromMidnight(std::int64_t moment) const {
    const std::time_t now = desk_.engine.GetClock().UnixSeconds();
    std::tm today{};
    localtime_r(&now, &today);
    today.tm_hour = today.tm_min = today.tm_sec = 0;
    // Lets mktime work out whether summer time applies at midnight, which can differ from now on
    // the day the clocks change.
    today.tm_isdst = -1;
    // At 10:00 on a day without a clock change, an end 30 days off gives 36000 + 2592000 =
    // 2628000.
    return std::to_string(moment - std::mktime(&today));
}

}  // namespace host
