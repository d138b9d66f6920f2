#pragma once

#include <string>

#include "host/desk.h"

namespace host {

/// Who this installation is: two random ids, made on first use and kept in the settings store and
/// in a file of their own beside it, so that the account is found again when the store is lost.
class Identity {
public:
    /// The file in the data folder.
    static constexpr char kIdFile[] = "installation.json";

    explicit Identity(Desk& desk);

    /// The settings store had lost the ids, and the file gave them back.
    bool FoundAgain() const { return foundAgain_; }
    /// Neither the store nor the file held the ids, so this start made them.
    bool MadeAnew() const { return madeAnew_; }
    /// The ids were made anew although the file was there: both copies were lost.
    bool Lost() const { return lost_; }
    /// The settings store held another installation's ids, as one that took another's journal does, and
    /// the file's were taken. They go into the store only by StoreIds(), once that installation's record
    /// is kept aside, so that a start which could not keep it finds it again.
    bool OfAnotherStore() const { return ofAnotherStore_; }
    void StoreIds();
    /// Secret, as it opens the player's account.
    const std::string& PlayerId() const { return playerId_; }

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
    bool foundAgain_ = false;
    bool madeAnew_ = false;
    bool lost_ = false;
    bool ofAnotherStore_ = false;
};

}  // namespace host
