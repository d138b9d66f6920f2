#pragma once

#include <string>
#include <vector>

#include "vintrel/gamble/answer_target.h"
#include "vintrel/gamble/players.h"

namespace vintrel {

/// Invitation codes and their rewards. A refused code or claim answers false without a pop-up.
class Invitations {
public:
    /// The invitations that one extra reward uses up.
    static constexpr int kPerExtraReward = 10;

    void QueryGambleInvite(AnswerTarget target);
    /// Enters somebody else's code.
    void GambleInvite(AnswerTarget target, const std::string& inviteCode);
    void ReceiveGambleInvite(AnswerTarget target);
    void ReceiveGambleExtraInvite(AnswerTarget target);

    /// The player's own code.
    const std::string& GetInviteCode() const { return code_; }
    /// Whether the player has entered somebody's code.
    bool IsAlreadyInvited() const { return alreadyInvited_; }
    /// Whether the last code that was sent reached the backend and was turned down.
    bool WasCodeRefused() const { return codeRefused_; }
    /// Rewards not yet claimed.
    int GetInviteRewardCount() const { return unclaimed_; }
    /// Rewards handed out by the last claim.
    int GetReceivedInviteRewardCount() const { return received_; }
    int GetInviteExtraCount() const { return extra_; }
    const std::vector<Friend>& GetInviteFriends() const { return inviteFriends_; }

protected:
    explicit Invitations(GambleRequests& requests) : requests_(requests) {}

private:
    GambleRequests& requests_;
    std::string code_;
    bool alreadyInvited_ = false;
    bool codeRefused_ = false;
    int unclaimed_ = 0;
    int received_ = 0;
    int extra_ = 0;
    std::vector<Friend> inviteFriends_;
};

}  // namespace vintrel
