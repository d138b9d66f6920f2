/*
 * Gives each action string one constant, so that code which sends or compares actions shares a
 * single spelling. The constants are char arrays, so comparing two of them with == compares
 * addresses; make one a std::string_view first.
 */
#pragma once

/// The values of a request's "action" field.
namespace protocol::action {

// Accounts
inline constexpr char kSystemPing[] = "system_ping";
inline constexpr char kSystemCheckVersion[] = "system_check_version";
inline constexpr char kUserRegister[] = "user_register";
// The text is the value in the request, so it stays as it is even where it reads oddly: a
// corrected spelling would be a different action.
inline constexpr char kUserIsExists[] = "user_is_exists";
inline constexpr char kUserBind[] = "user_bind";
inline constexpr char kUserLoad[] = "user_load";
inline constexpr char kUserUpdate[] = "user_update";
inline constexpr char kUserSetName[] = "user_set_name";

// Rewards
inline constexpr char kSignInfo[] = "sign_info";
inline constexpr char kSignSign[] = "sign_sign";
inline constexpr char kTreasureCheck[] = "treasure_check";
inline constexpr char kTreasureOpen[] = "treasure_open";
inline constexpr char kInviteInfo[] = "invite_info";
inline constexpr char kInviteCodeSend[] = "invite_code_send";
inline constexpr char kInviteRedeem[] = "invite_redeem";
// Begins with the whole of "invite_redeem", so actions have to be matched in full and not by
// prefix.
inline constexpr char kInviteRedeemExtra[] = "invite_redeem_extra";

// Other players
inline constexpr char kGameRank[] = "game_rank";
inline constexpr char kGameRandomUser[] = "game_random_user";
// The prefix does not tell the group: "user_" actions stand here and under accounts, and "game_"
// ones here, with the downloads and with the alliances.
inline constexpr char kUserGetInfo[] = "user_get_info";

// Store, offers and downloads
inline constexpr char kPurchaseComplete[] = "purchase_complete";
inline constexpr char kOfferwallList[] = "offerwall_list";
inline constexpr char kOfferwallRedeem[] = "offerwall_redeem";
inline constexpr char kGameContent[] = "game_content";

// Buildings and alliances
inline constexpr char kTicketStatus[] = "ticket_status";
inline constexpr char kBuildingGetInfo[] = "building_get_info";
inline constexpr char kBuildingUpgrade[] = "building_upgrade";
inline constexpr char kBuildingSpeedUp[] = "building_speed_up";
inline constexpr char kBuildingFinishUpgrade[] = "building_finish_upgrade";
inline constexpr char kAllianceInfo[] = "alliance_info";
inline constexpr char kAllianceRecommend[] = "alliance_recommend";
inline constexpr char kAllianceRequestSend[] = "alliance_request_send";
inline constexpr char kAllianceRequestRespond[] = "alliance_request_respond";
inline constexpr char kAllianceUpgrade[] = "alliance_upgrade";
inline constexpr char kAllianceRemove[] = "alliance_remove";
inline constexpr char kAllianceCollectMoney[] = "alliance_collect_money";
inline constexpr char kAllianceCollectGem[] = "alliance_collect_gem";
inline constexpr char kGameResultReport[] = "game_result_report";

// Events
inline constexpr char kEventInfo[] = "event_info";
// A constant is its text in capitals without underscores, digits included: "event_1_info" becomes
// kEvent1Info.
inline constexpr char kEvent1Info[] = "event_1_info";
inline constexpr char kEvent1Join[] = "event_1_join";
inline constexpr char kEvent1Play[] = "event_1_play";
inline constexpr char kEvent2Info[] = "event_2_info";
inline constexpr char kEvent2Join[] = "event_2_join";
inline constexpr char kEvent2Play[] = "event_2_play";
// The first event has no counterpart to this action, so the two sets cannot be handled by swapping
// the number alone.
inline constexpr char kEvent2Reward[] = "event_2_reward";

}  // namespace protocol::action
