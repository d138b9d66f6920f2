#pragma once

#include <string>

#include "vintrel/host.h"
#include "vintrel/listen_pack.h"
#include "vintrel/text.h"

namespace vintrel {

class Pipeline;
class Runtime;

/// The host's offer wall and the messages it pushes. Without a host no answer comes.
class Offers {
public:
    /// Call once, after the client has its keys.
    void InitOfferWall() const;
    int GetOfferCount() const;

    /// The method of the latest of these three calls gets each reward, as an `int` of diamonds.
    void ShowOfferWall(const Listener& listener, std::string method);
    void ConfirmLobbyPopupMessage(const Listener& listener, std::string method);
    void ConfirmInGamePopupMessage(const Listener& listener, std::string method);

    /// Answers `Fields`: none for no message, else at least [0] text, [1] and [2] labels, [3] marker.
    void GetLobbyPopupMessage(const Listener& listener, std::string method, bool hasPlayed);
    /// The same fields at once.
    Fields GetLobbyPopupMessage(bool hasPlayed) const;

    /// No fields for no alert, else [0] is its text.
    Fields GetInGameAlertMessage() const;
    /// Asks the host and has no answer of its own, so the listener is never called.
    void GetInGameAlertMessage(const Listener& listener, const std::string& method) const;

protected:
    Offers(Runtime& runtime, Pipeline& pipeline);

private:
    void onOfferWallReceive(const std::string& reward) const;
    void onDebugLogRequest(const std::string& value) const;

    Runtime& runtime_;
    Pipeline& pipeline_;
    HostReply reward_;
    HostReply debugSwitch_;
    HostReply lobbyMessage_;
    NamedMethod onReward_;
    NamedMethod onLobbyMessage_;
};

}  // namespace vintrel
