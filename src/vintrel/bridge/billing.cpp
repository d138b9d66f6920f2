/*
 * Forwards store queries and purchases to the host and parses its text replies into fields or
 * rows. Each kind of request has a Route, which pairs the reply registered in the constructor with
 * the method of the latest caller. A request stores its caller in the route and then gives the
 * route's reply to the host. PurchaseComplete takes another path: it sends a receipt to the
 * backend through the pipeline.
 */
#include "vintrel/bridge/billing.h"

#include <nlohmann/json.hpp>

#include "protocol/action_names.h"
#include "vintrel/net/pipeline.h"
#include "vintrel/runtime.h"

namespace vintrel {
namespace {

Fields ReadFields(const std::string& text) {
    return Split(text, kFieldSeparator);
}

// Cuts the text into rows first and then each row into fields, so rows may differ in length.
Rows ReadRows(const std::string& text) {
    Rows rows;
    for (const std::string& row : Split(text, kRowSeparator)) rows.push_back(ReadFields(row));
    return rows;
}

}  // namespace

Billing::Billing(Runtime& runtime, Pipeline& pipeline) : runtime_(runtime), pipeline_(pipeline) {
    // Ties a route to the name of a host method. The handler refers to the route itself and reads
    // its caller only when text arrives, so one registration serves later callers too. The routes
    // are members, so this object must not move or go away while replies can come.
    const auto open = [&runtime](Route& route, const char* method, auto read) {
        route.reply =
            runtime.Receive(method, [&route, read](const std::string& text) { route.caller(read(text)); });
    };
    open(prices_, "onQueryItems", ReadRows);
    open(purchase_, "onPurchaseItem", ReadFields);
    open(subscriptions_, "onQuerySubscription", ReadRows);
    open(subscribe_, "onSubscribeItem", ReadFields);
}

void Billing::QueryItems(const Listener& listener, std::string method,
                         const std::vector<std::string>& productIds) {
    // Stored before the host is asked, so that an answer given during the call reaches this
    // caller. If a second query starts before the first is answered, both answers go to the second
    // listener.
    prices_.caller = {listener, std::move(method)};
    if (Host* host = runtime_.GetHost()) host->QueryIAB(prices_.reply, productIds);
}

void Billing::PurchaseItem(const Listener& listener, std::string method, const std::string& productId) {
    purchase_.caller = {listener, std::move(method)};
    if (Host* host = runtime_.GetHost()) host->IABPurchase(purchase_.reply, productId);
}

void Billing::QuerySubscription(const Listener& listener, std::string method,
                                const std::vector<std::string>& productIds) {
    subscriptions_.caller = {listener, std::move(method)};
    if (Host* host = runtime_.GetHost()) host->QuerySubscriptionStatus(subscriptions_.reply, productIds);
}

void Billing::SubscribeItem(const Listener& listener, std::string method, const std::string& productId) {
    subscribe_.caller = {listener, std::move(method)};
    if (Host* host = runtime_.GetHost()) host->Subscribe(subscribe_.reply, productId);
}

void Billing::PurchaseComplete(const std::string& payload, const std::string& signature,
                               const Listener& listener, std::string callbackOnSuccess,
                               std::string callbackOnFailed) {
    const ListenPack pack(listener, std::move(callbackOnSuccess), std::move(callbackOnFailed));
    // Both texts are sent unaltered, since a signature matches only the exact payload that was
    // signed.
    const nlohmann::json receipt = {{"google_payload", payload}, {"google_signature", signature}};
    pipeline_.Send(pipeline_.NewRequest(protocol::action::kPurchaseComplete, receipt), pack,
                   [pack](const Answer& answer) {
                       // The backend's error text is not passed on; the listener gets this one
                       // code for a failed answer.
                       answer.ok ? pack.callSuccess() : pack.callFailed(ERROR_CODE_IRREGULAR);
                   });
}

}  // namespace vintrel
