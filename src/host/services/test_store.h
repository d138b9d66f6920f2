#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "host/desk.h"

namespace host {

/// A store that charges nothing and says so. Its answers are those of vintrel::Host, with the receipt in
/// the field that the game does not read and the receipt's signature at the end.
class TestStore {
public:
    static constexpr std::int64_t kSubscriptionSeconds = std::int64_t{30} * 24 * 60 * 60;

    TestStore(Desk& desk, std::string hashKey) : desk_(desk), hashKey_(std::move(hashKey)) {}

    void QueryPrices(const vintrel::HostReply& reply, const std::vector<std::string>& productIds);
    void Purchase(const vintrel::HostReply& reply, const std::string& productId);
    void QuerySubscriptions(const vintrel::HostReply& reply, const std::vector<std::string>& productIds);
    void Subscribe(const vintrel::HostReply& reply, const std::string& productId);

private:
    /// Asks the player, and posts either what `sell` makes of the receipt or `refusal`.
    void Offer(const vintrel::HostReply& reply, const std::string& productId, std::string refusal,
               const std::function<std::string(const std::string& receipt)>& sell);
    std::optional<std::string> PriceOf(const std::string& productId) const;
    /// The moment at which the subscription ends, which is now when there is none.
    std::int64_t SubscriptionEnd(const std::string& productId) const;
    std::string SecondsFromMidnight(std::int64_t moment) const;

    Desk& desk_;
    std::string hashKey_;
};

}  // namespace host
