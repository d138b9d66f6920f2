/*
 * Sends the invitation requests and keeps what their answers report for the getters. The query
 * takes the code, the counts and the friends from the server; entering a code or claiming a reward
 * then adjusts the stored values after a success, without a new query.
 */
#include "vintrel/gamble/invitations.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "protocol/action_names.h"
#include "vintrel/gamble/data_pack.h"
#include "vintrel/gamble/gamble_requests.h"
#include "vintrel/vintrel.h"

namespace vintrel {

namespace action = protocol::action;

void Invitations::QueryGambleInvite(AnswerTarget target) {
    requests_.httpRequest(std::move(target), action::kInviteInfo, [this](const Table& payload) {
        code_ = payload.toString("invite_code");
        alreadyInvited_ = payload.toBool("is_invited");
        unclaimed_ = payload.toInt("unclaimed_count");
        extra_ = payload.toInt("invite_extra_count");
        inviteFriends_.clear();
        for (const Table& row : payload.toArrayList("friend_list")) inviteFriends_.push_back(ReadFriend(row));
        return true;
    });
}

void Invitations::GambleInvite(AnswerTarget target, const std::string& inviteCode) {
    // Cleared before sending, so an attempt that fails offline does not look like a refused code.
    codeRefused_ = false;
    DataPack& pack = requests_.NewPack(std::move(target));
    // The handler only notes the refusal; returning false leaves the pack to decide what follows.
    pack.onRefusal = [this](const std::string&) {
        codeRefused_ = true;
        return false;
    };
    pack.Send(requests_.Client().NewRequest(action::kInviteCodeSend, {{"invite_code", inviteCode}}),
              [this, &pack](const Table&) {
                  alreadyInvited_ = true;
                  pack.callback(true);
              });
}

void Invitations::ReceiveGambleInvite(AnswerTarget target) {
    requests_.httpRequest(std::move(target), action::kInviteRedeem, [this](const Table& payload) {
        unclaimed_ = 0;
        received_ = payload.toInt("redeem_count");
        return true;
    });
}

void Invitations::ReceiveGambleExtraInvite(AnswerTarget target) {
    requests_.httpRequest(std::move(target), action::kInviteRedeemExtra, [this](const Table&) {
        // Subtracts one reward's worth without going below zero: 23 becomes 13, and 7 is first
        // raised to 10 and becomes 0.
        extra_ = std::max(extra_, kPerExtraReward) - kPerExtraReward;
        return true;
    });
}

}  // namespace vintrel
