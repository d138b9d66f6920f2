/*
 * Lets a player enter another's invitation code and lets the host collect rewards for the guests
 * won that way. Entering a code stores a row that ties guest to host. Each row carries two
 * separate marks, paid and paid_extra, so a guest counts once towards each kind of reward. The
 * handlers judge success by the number of rows a statement changed, and a refusal undoes that
 * statement.
 */
#include <nlohmann/json.hpp>

#include "protocol/action_names.h"
#include "protocol/error_texts.h"
#include "server/actions/request.h"

namespace server {
namespace {

namespace action = protocol::action;
namespace error = protocol::error;
using nlohmann::json;

constexpr int kGuestsPerExtraReward = 10;
constexpr int kFriendsListed = 100;

json InvitationInformation(Request& request) {
    Database& db = request.db;
    json answer = db.Row(
        "SELECT invite_code,"
        " (SELECT count(*) FROM invitations WHERE host = uid AND NOT paid) AS unclaimed_count,"
        " (SELECT count(*) FROM invitations WHERE host = uid AND NOT paid_extra) AS invite_extra_count"
        " FROM accounts WHERE uid = ?",
        {request.uid});
    answer["is_invited"] =
        db.Integer("SELECT host FROM invitations WHERE guest = ?", {request.uid}).has_value();
    answer["friend_list"] = db.Rows(
        "SELECT profiles.* FROM invitations JOIN profiles ON uid = guest WHERE host = ? ORDER BY guest LIMIT "
        "?",
        {request.uid, kFriendsListed});
    return answer;
}

json SendCode(Request& request) {
    // An unknown code or the player's own selects no row, and a row that conflicts with a stored
    // one is ignored. Either way nothing is entered and the request is refused.
    const bool entered = request.db.Run(
        "INSERT OR IGNORE INTO invitations (guest, host)"
        " SELECT ?1, uid FROM accounts WHERE invite_code = ?2 AND uid <> ?1",
        {request.uid, request.Text("invite_code")});
    Require(entered, error::kInviteCode);
    return {};
}

json Redeem(Request& request) {
    const int count =
        request.db.Run("UPDATE invitations SET paid = 1 WHERE host = ? AND NOT paid", {request.uid});
    Require(count > 0, error::kInviteReward);
    return {{"redeem_count", count}};
}

json RedeemExtra(Request& request) {
    // Marks up to ten rows before it is known whether there are ten. With 23 unmarked guests two
    // calls succeed; the third marks 3, is refused and so leaves those 3 unmarked.
    const int count = request.db.Run(
        "UPDATE invitations SET paid_extra = 1"
        " WHERE guest IN (SELECT guest FROM invitations WHERE host = ? AND NOT paid_extra LIMIT ?)",
        {request.uid, kGuestsPerExtraReward});
    Require(count == kGuestsPerExtraReward, error::kInviteExtraReward);
    return {};
}

constexpr Action kInvitationActions[] = {
    {.name = action::kInviteInfo, .handle = InvitationInformation, .readsOnly = true},
    {action::kInviteCodeSend, SendCode},
    {action::kInviteRedeem, Redeem},
    {action::kInviteRedeemExtra, RedeemExtra},
};

}  // namespace

std::span<const Action> InvitationActions() {
    return kInvitationActions;
}

}  // namespace server
