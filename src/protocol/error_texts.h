/*
 * Fixes the texts by which a refusal tells a client what went wrong, as constants shared by
 * whoever includes them. Each text is an action followed by a number, and the number tells apart
 * the refusals of that action. Refusals of one action can stand in different groups below, because
 * the groups follow what the client does next and not the action alone. The texts are matched by
 * the client, so renaming a constant is harmless to it while changing a text is not.
 */
#pragma once

/// The values of a refusal's "err_code" field. Choose with care: on kUnknownAccount a client of a shared
/// server erases the player's record, and a text that it does not expect quits the game.
namespace protocol::error {

// Any action
inline constexpr char kBadSignature[] = "common_1";
inline constexpr char kBadRequest[] = "common_2";
inline constexpr char kOldVersion[] = "common_3";
inline constexpr char kUnknownAccount[] = "common_4";
inline constexpr char kMaintaining[] = "common_5";

// Accounts
inline constexpr char kBindBadId[] = "user_bind_1";
// The account and the id are refused separately: this text is for a taken account, the next for a
// taken id.
inline constexpr char kBindAccountTaken[] = "user_bind_2";
inline constexpr char kBindIdTaken[] = "user_bind_3";
inline constexpr char kLoadUnknownId[] = "user_load_1";
inline constexpr char kNameFormat[] = "user_set_name_1";
inline constexpr char kNameDuplicate[] = "user_set_name_2";

// Rewards
inline constexpr char kSignInFailed[] = "sign_sign_1";
inline constexpr char kInviteCode[] = "invite_code_send_1";
inline constexpr char kInviteReward[] = "invite_redeem_1";
inline constexpr char kInviteExtraReward[] = "invite_redeem_extra_1";

// Store and offers
inline constexpr char kPurchaseVerify[] = "purchase_complete_1";
inline constexpr char kPurchaseDuplicate[] = "purchase_complete_2";
inline constexpr char kOffersNotSupported[] = "offerwall_list_1";
inline constexpr char kOfferUnavailable[] = "offerwall_redeem_1";

// Tickets: on each but the first, the client sends the trade again under a new ticket
inline constexpr char kTicketFormat[] = "ticket_status_1";
// Shares its action with kUpgradeFailed, and only the last digit differs: "_1" makes the client
// repeat the trade under a new ticket, "_2" makes it drop the trade. The other trades below are
// paired in the same way, so mixing up two constants changes what happens to the trade.
inline constexpr char kUpgradeTicket[] = "building_upgrade_1";
inline constexpr char kUpgradeImmediatelyTicket[] = "building_speed_up_1";
// The constant says gold where the text says money; search for both when tracing this refusal.
inline constexpr char kGainGoldTicket[] = "alliance_collect_money_1";
inline constexpr char kGainGemTicket[] = "alliance_collect_gem_1";
inline constexpr char kAllianceUpgradeTicket[] = "alliance_upgrade_1";
inline constexpr char kAllianceRemoveTicket[] = "alliance_remove_1";

// Trades: the client drops the trade
inline constexpr char kUpgradeFailed[] = "building_upgrade_2";
inline constexpr char kUpgradeImmediatelyFailed[] = "building_speed_up_2";
inline constexpr char kGainGoldFailed[] = "alliance_collect_money_2";
inline constexpr char kGainGemFailed[] = "alliance_collect_gem_2";
// The number 1 of this action is the ticket refusal kAllianceUpgradeTicket, so the refusals that
// end the trade start at 2 here.
inline constexpr char kAllianceUpgradeNotAlliance[] = "alliance_upgrade_2";
inline constexpr char kAllianceUpgradeLevel[] = "alliance_upgrade_3";
inline constexpr char kAllianceUpgradeMaximum[] = "alliance_upgrade_4";
inline constexpr char kAllianceRemoveNotAlliance[] = "alliance_remove_2";

// Buildings and alliances
inline constexpr char kUpgradeApplyFailed[] = "building_finish_upgrade_1";
inline constexpr char kAllianceInviteNotExist[] = "alliance_request_send_1";
inline constexpr char kAllianceInviteBeAlliance[] = "alliance_request_send_2";
inline constexpr char kAllianceInviteSelf[] = "alliance_request_send_3";
inline constexpr char kAllianceInviteInviting[] = "alliance_request_send_4";
inline constexpr char kAllianceInviteBeInviting[] = "alliance_request_send_5";
inline constexpr char kAllianceInviteMaxSelf[] = "alliance_request_send_6";
inline constexpr char kAllianceInviteMaxOther[] = "alliance_request_send_7";
inline constexpr char kAllianceRespondNotInvite[] = "alliance_request_respond_1";
inline constexpr char kAllianceRespondAnswer[] = "alliance_request_respond_2";
inline constexpr char kAllianceRespondNotExist[] = "alliance_request_respond_3";
inline constexpr char kAllianceRespondMaxSelf[] = "alliance_request_respond_4";
inline constexpr char kAllianceRespondMaxOther[] = "alliance_request_respond_5";

// Events
inline constexpr char kEvent1JoinFailed[] = "event_1_join_1";
inline constexpr char kEvent1CompleteFailed[] = "event_1_play_1";
inline constexpr char kEvent2JoinFailed[] = "event_2_join_1";
inline constexpr char kEvent2CompleteFailed[] = "event_2_play_1";
inline constexpr char kEvent2ReceiveFailed[] = "event_2_reward_1";

}  // namespace protocol::error
