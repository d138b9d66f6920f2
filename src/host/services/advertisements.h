#pragma once

#include <optional>

#include "host/desk.h"

namespace host {

/// Labelled placeholders, shown where a phone would show advertisements.
class Advertisements {
public:
    explicit Advertisements(Desk& desk) : desk_(desk) {}

    /// Sends `reward` only when the placeholder is watched to the end.
    void ShowRewarded(const vintrel::HostReply& reward);
    /// Nothing happens unless the configuration turns interstitials on.
    void ShowInterstitial();

    /// The older form, which loads an interstitial first and tells when it is closed.
    void Load(const vintrel::HostReply& loaded, const vintrel::HostReply& failed,
              const vintrel::HostReply& closed);
    void ShowLoaded();

private:
    Desk& desk_;
    std::optional<vintrel::HostReply> whenClosed_;
};

}  // namespace host
