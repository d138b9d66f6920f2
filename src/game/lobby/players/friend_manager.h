#pragma once

#include <string>

#include "game/lobby/frame/text_entry.h"
#include "game/lobby/players/player_list_page.h"
#include "vintrel/gamble/answer_target.h"

namespace game {

/// Invitations: the player's code to give away, a field for somebody else's, the rewards, and the friends
/// who have come. The backend's answers are credited on whatever screen they find the player.
class FriendManager final : public PlayerListPage {
public:
    explicit FriendManager(GameManager& hub);

    void Initialization() override;
    void UpdateInformation() override;
    void Close() override;

private:
    void Awake() override;
    /// Enters a button that also puts the card away.
    void OnButton(const char* name, void (FriendManager::*action)());
    vintrel::AnswerTarget AnswerTo(const char* method);

    void Reset();
    void ShowRewards();
    /// Shows the code that waits to be sent, or else that word of the section "Others".
    void ShowField(const char* wordKey);
    std::string OwnCode() const;

    void TypeCode();
    void TakeCode(const std::string& typed);
    void SendCode();
    void Retrieve();
    void RetrieveExtra();
    void Share();
    /// Tells the player when there is none, since a request would then fail without a word.
    bool CheckNetwork() const;

    void OnSendInviteSuccess(bool ok);
    void OnReceiveRewardSuccess(bool ok);
    void Reward(int diamonds);

    TextEntry keyboard_;
    /// A whole code that is still to be sent, or empty.
    std::string inviteCode_;
    std::string sentCode_;
};

}  // namespace game
