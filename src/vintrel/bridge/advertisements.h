#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <string>

#include "vintrel/host.h"
#include "vintrel/listen_pack.h"

namespace vintrel {

class Runtime;

/// Any number of handlers, called in the order in which they were added.
class Event {
public:
    /// Returns the number to remove it with.
    int Add(std::function<void()> handler);
    void Remove(int subscription) { handlers_.erase(subscription); }
    void Clear() { handlers_.clear(); }
    void Raise() const;

private:
    std::map<int, std::function<void()>> handlers_;
    int lastSubscription_ = 0;
};

/// The host's advertisements. An empty placement is the default one; without a host there are none.
class Advertisements {
public:
    /// Raised when a rewarded advertisement pays. Each rewarded show clears it, so add the handler
    /// right after the show.
    Event AdRewardEvent;

    bool HasRewardedAd(const std::string& placement = {}) const;
    bool HasRewardedInterstitialAd(const std::string& placement = {}) const;
    bool HasInterstitialAd(const std::string& placement = {}) const;

    void ShowRewardedAd(const std::string& placement = {});
    void ShowRewardedInterstitialAd(const std::string& placement = {});
    void ShowInterstitialAd(const std::string& placement = {}) const;
    void ShowAd() const;

    /// The start of 1970 until the first show.
    std::chrono::system_clock::time_point LastRewardedInterstitialAdTime() const {
        return lastRewardedInterstitial_;
    }

    /// The interstitial that is loaded before it is shown. The three methods get no value.
    void LoadInterstitialAd(const std::string& publisherId, const Listener& listener, std::string onSuccess,
                            std::string onFailed, std::string onClosed);
    bool IsInterstitialAdReady() const { return isInterstitialAdReady_; }
    bool isAdmobInterstitialReady() const { return IsInterstitialAdReady(); }
    void showAdmobInterstitial() const;

protected:
    explicit Advertisements(Runtime& runtime);

private:
    void OnInterstitial(bool ready, const NamedMethod& method);

    Runtime& runtime_;
    HostReply rewarded_;
    HostReply loaded_;
    HostReply loadFailed_;
    HostReply closed_;
    std::chrono::system_clock::time_point lastRewardedInterstitial_;
    bool isInterstitialAdReady_ = false;
    NamedMethod onLoaded_;
    NamedMethod onLoadFailed_;
    NamedMethod onClosed_;
};

}  // namespace vintrel
