#pragma once

#include <string>
#include <vector>

#include "vintrel/economy/countdown.h"
#include "vintrel/gamble/answer_target.h"

namespace vintrel {

class GambleRequests;
class Trades;

/// Another player who is, or may become, an ally.
struct AllianceData {
    std::string uid;
    std::string name;
    int titleLevel = 0;
    int totalLevel = 0;
    /// As the server sent it; whatever fetches it takes only http and https.
    std::string avatarURL;
    std::string avatarFrame;
    int friendshipLevel = 0;
    /// Gems for the next level of friendship.
    int friendshipCost = 0;
};

/// Allies and the gold and gems that they yield. Every value is 0 or empty until an answer brings it.
class Alliances {
public:
    using List = std::vector<AllianceData>;

    void QueryAllianceInfo(AnswerTarget target);
    void QueryAllianceRecommend(AnswerTarget target);
    void InviteAlliance(AnswerTarget target, const std::string& uid);
    void RespondAlliance(AnswerTarget target, const std::string& uid, bool answer);

    // These four are trades. A removed ally stays listed until the next query.
    void UpgradeAlliance(AnswerTarget target, const std::string& uid, const std::string& userData = {});
    void RemoveAlliance(AnswerTarget target, const std::string& uid, const std::string& userData = {});
    void GainGold(AnswerTarget target);
    void GainGem(AnswerTarget target);

    List GetMyAlliance() const { return myAllianceList_; }
    List GetInviteMeAlliance() const { return inviteMeList_; }
    List GetRecommendAlliance() const { return recommendList_; }

    double GetReceivableGold() const { return receivableGold_; }
    int GetReceivableGem() const { return receivableGem_; }
    float GetReceivableCoolDown() const { return receivableCoolDown_.Remaining(); }
    double GetGoldBoxMax() const { return goldBoxMax_; }
    int GetGemBoxMax() const { return gemBoxMax_; }
    int GetMaxAllianceFriendshipLevel() const { return maxFriendship_; }
    int GetMaxAllianceCount() const { return maxCount_; }
    /// What the last collection gave.
    double GetGainedGold() const { return gainedGold_; }
    int GetGainedGem() const { return gainedGem_; }

protected:
    Alliances(GambleRequests& requests, Trades& trades) : requests_(requests), trades_(trades) {}

private:
    AllianceData* FindAlly(const std::string& uid);

    GambleRequests& requests_;
    Trades& trades_;
    List myAllianceList_;
    List inviteMeList_;
    List recommendList_;
    double receivableGold_ = 0;
    int receivableGem_ = 0;
    Countdown receivableCoolDown_;
    double goldBoxMax_ = 0;
    int gemBoxMax_ = 0;
    int maxFriendship_ = 0;
    int maxCount_ = 0;
    double gainedGold_ = 0;
    int gainedGem_ = 0;
};

}  // namespace vintrel
