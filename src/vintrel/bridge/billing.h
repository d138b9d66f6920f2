#pragma once

#include <string>
#include <vector>

#include "vintrel/host.h"
#include "vintrel/listen_pack.h"
#include "vintrel/text.h"

namespace vintrel {

class Pipeline;
class Runtime;

/// The platform's store. Each kind of answer goes to the latest caller of that kind, and may have
/// fewer fields than listed. Without a host no answer comes.
class Billing {
public:
    /// Answers `Rows`: [0] product id, [2] price text.
    void QueryItems(const Listener& listener, std::string method, const std::vector<std::string>& productIds);
    /// Answers `Fields`: [0] "true" or "false", [2] product id.
    void PurchaseItem(const Listener& listener, std::string method, const std::string& productId);
    /// Answers `Rows`: [0] product id, [1] "true" or "false" (active), [2] seconds left.
    void QuerySubscription(const Listener& listener, std::string method,
                           const std::vector<std::string>& productIds);
    /// Answers `Fields`: [0] "true" or "false", [1] seconds, [3] product id.
    void SubscribeItem(const Listener& listener, std::string method, const std::string& productId);

    /// Has the backend verify a store receipt.
    void PurchaseComplete(const std::string& payload, const std::string& signature, const Listener& listener,
                          std::string callbackOnSuccess, std::string callbackOnFailed);

protected:
    Billing(Runtime& runtime, Pipeline& pipeline);

private:
    /// One kind of answer: where the host sends it, and who gets it.
    struct Route {
        HostReply reply;
        NamedMethod caller;
    };

    Runtime& runtime_;
    Pipeline& pipeline_;
    Route prices_;
    Route purchase_;
    Route subscriptions_;
    Route subscribe_;
};

}  // namespace vintrel
