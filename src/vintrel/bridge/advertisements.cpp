/*
 * Passes advertisement requests to the host and brings its replies back to game code. The
 * constructor registers the replies with the runtime, and the rewarded shows and the load call
 * hand them to the host. A reward reply raises AdRewardEvent, while the interstitial replies set
 * the ready flag and then call a stored method. Handlers and methods are looked up when a reply
 * arrives, so a late one reaches whoever is registered by then.
 */
#include "vintrel/bridge/advertisements.h"

#include "engine/core/clock.h"
#include "engine/engine.h"
#include "vintrel/runtime.h"

namespace vintrel {

// Numbers start at 1, and Clear does not reset the counter, so an old number cannot remove a newer
// handler. The map sorts by number, which keeps the order of adding.
int Event::Add(std::function<void()> handler) {
    handlers_.emplace(++lastSubscription_, std::move(handler));
    return lastSubscription_;
}

void Event::Raise() const {
    // A handler may add or remove handlers.
    const auto handlers = handlers_;
    // Because the loop walks the copy, a handler that an earlier one removes still runs this time,
    // and one added meanwhile waits for the next Raise.
    for (const auto& [subscription, handler] : handlers) handler();
}

// The lambdas hold a pointer to this object, so it must stay at its address for as long as replies
// can arrive.
Advertisements::Advertisements(Runtime& runtime) : runtime_(runtime) {
    rewarded_ = runtime.Receive("onRewardedAdReward", [this](const std::string&) {
        runtime_.GetEngine().GetLog().Message("onRewardedAdReward");
        AdRewardEvent.Raise();
    });
    loaded_ =
        runtime.Receive("onAdLoadedSuccess", [this](const std::string&) { OnInterstitial(true, onLoaded_); });
    loadFailed_ = runtime.Receive("onAdLoadedFailed",
                                  [this](const std::string&) { OnInterstitial(false, onLoadFailed_); });
    closed_ = runtime.Receive("onAdClosed", [this](const std::string&) { OnInterstitial(false, onClosed_); });
}

bool Advertisements::HasRewardedAd(const std::string& placement) const {
    return runtime_.GetHost() && runtime_.GetHost()->HasRewardedAd(placement);
}

bool Advertisements::HasRewardedInterstitialAd(const std::string& placement) const {
    return runtime_.GetHost() && runtime_.GetHost()->HasRewardedInterstitialAd(placement);
}

bool Advertisements::HasInterstitialAd(const std::string& placement) const {
    return runtime_.GetHost() && runtime_.GetHost()->HasInterstitialAd(placement);
}

void Advertisements::ShowRewardedAd(const std::string& placement) {
    AdRewardEvent.Clear();
    if (Host* host = runtime_.GetHost()) host->ShowRewardedAd(placement, rewarded_);
}

void Advertisements::ShowRewardedInterstitialAd(const std::string& placement) {
    AdRewardEvent.Clear();
    // This is the time of the request, noted even without a host, not the time at which the reward
    // is paid.
    lastRewardedInterstitial_ = runtime_.GetEngine().GetClock().Now();
    if (Host* host = runtime_.GetHost()) host->ShowRewardedInterstitialAd(placement, rewarded_);
}

void Advertisements::ShowInterstitialAd(const std::string& placement) const {
    if (Host* host = runtime_.GetHost()) host->ShowInterstitialAd(placement);
}

void Advertisements::ShowAd() const {
    if (Host* host = runtime_.GetHost()) host->ShowAd();
}

void Advertisements::LoadInterstitialAd(const std::string& publisherId, const Listener& listener,
                                        std::string onSuccess, std::string onFailed, std::string onClosed) {
    // The methods are stored and the flag is lowered before the host is asked. A reply that came
    // during the host call would otherwise reach the previous listener, or have its ready state
    // overwritten.
    onLoaded_ = {listener, std::move(onSuccess)};
    onLoadFailed_ = {listener, std::move(onFailed)};
    onClosed_ = {listener, std::move(onClosed)};
    isInterstitialAdReady_ = false;
    if (Host* host = runtime_.GetHost()) {
        return host->LoadInterstitialAd(publisherId, loaded_, loadFailed_, closed_);
    }
    runtime_.DebugLog("AdMob Loaded Failed because THIS is NOT a mobile platform");
    // Without a host the failure method runs before this call returns.
    onLoadFailed_();
}

void Advertisements::showAdmobInterstitial() const {
    if (Host* host = runtime_.GetHost()) return host->DisplayInterstitial();
    runtime_.DebugLog("AdMob can not show because THIS is NOT a mobile platform");
}

// The flag changes first, so the method already sees the new state in IsInterstitialAdReady and
// may start another load, whose state is then not overwritten here.
void Advertisements::OnInterstitial(bool ready, const NamedMethod& method) {
    isInterstitialAdReady_ = ready;
    method();
}

}  // namespace vintrel
