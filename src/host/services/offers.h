#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/desk.h"

namespace host {

/// The configured offers, on their wall and behind the lobby's message.
class Offers {
public:
    explicit Offers(Desk& desk) : desk_(desk) {}

    /// Where the diamonds of every offer go.
    void PayTo(const vintrel::HostReply& reward) { reward_ = reward; }

    /// Those not yet taken up.
    std::vector<const Offer*> Open() const;
    void ShowWall();
    /// Opens its address and pays it, unless it has been paid before.
    void TakeUp(const Offer& offer);

    /// The lobby's message the first time it is asked for, and "" from then on.
    std::string NextLobbyMessage();
    void AcceptLobbyMessage();

private:
    bool Taken(const std::string& id) const;

    Desk& desk_;
    std::optional<vintrel::HostReply> reward_;
    bool lobbyMessageTold_ = false;
};

}  // namespace host
