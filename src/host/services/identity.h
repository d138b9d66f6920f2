#pragma once

#include <string>

#include "host/desk.h"

namespace host {

/// Who this installation is: two random ids, made on first use and kept in the settings store.
class Identity {
public:
    explicit Identity(Desk& desk);

    /// Public: it goes with every request.
    const std::string& DeviceId() const { return deviceId_; }

    void SignIn(const vintrel::HostReply& success, const vintrel::HostReply& failure);
    void SignOut() { signedIn_ = false; }
    bool SignedIn() const { return signedIn_; }

private:
    Desk& desk_;
    std::string deviceId_;
    /// Secret: it opens the player's account to whoever knows it.
    std::string playerId_;
    bool signedIn_ = false;
};

}  // namespace host
