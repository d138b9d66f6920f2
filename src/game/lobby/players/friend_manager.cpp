/*
 * Runs the friends page: it lists the invited friends, shares the player's code, sends a code
 * typed in and collects diamonds for invitations. Requests to the backend name the method that
 * takes their answer, so the names passed to AnswerTo must match those exposed in Awake. A typed
 * code waits in inviteCode_, moves to sentCode_ when it is sent and returns to the field only if
 * it failed without being refused. Every successful answer ends in Reward, which tells the player,
 * adds the diamonds and redraws the rewards.
 */
#include "game/lobby/players/friend_manager.h"

#include <algorithm>

#include <fmt/core.h>
#include <utf8.h>

#include "engine/scene/collider.h"
#include "game/hub/game_manager.h"
#include "game/hub/wallet.h"
#include "game/lobby/frame/widgets.h"
#include "record/currencies.h"
#include "vintrel/vintrel.h"
#include "vintrel/vintrel_gamble.h"

namespace game {
namespace {

constexpr std::size_t kCodeLength = 6;
constexpr int kDiamondsPerInvitation = 10;
constexpr int kExtraDiamonds = 100;
/// Keeps a count from the backend from overflowing its worth in diamonds.
constexpr int kMostInvitations = 1'000'000;
constexpr BoxKind kInvitationReward{1};

// Works byte by byte and is still fit for UTF-8: the bytes of longer characters lie outside a to z
// and pass unchanged.
std::string UpperCase(std::string text) {
    for (char& letter : text) {
        if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
    }
    return text;
}

void CountBoth(int& daily, int& lifetime, int count) {
    daily = record::AddSaturating(daily, count);
    lifetime = record::AddSaturating(lifetime, count);
}

}  // namespace

FriendManager::FriendManager(GameManager& hub) : PlayerListPage(hub, CurrentScene::Friend) {
    hub.friend_Manager = this;
}

void FriendManager::Awake() {
    Bind({.prefab = "Friend", .spacing = 1.2F},
         {.row = "btn_Opponent", .card = "Info", .details = "btn_friend_Info"});
    hub_.routes.OnButton("btn_Friend_Exit", [this] { CloseDetails(); });
    OnButton("Input_Code", &FriendManager::TypeCode);
    OnButton("btn_Confirm", &FriendManager::SendCode);
    OnButton("btn_Retrieve", &FriendManager::Retrieve);
    OnButton("btn_RetrieveExtra", &FriendManager::RetrieveExtra);
    OnButton("btn_Share", &FriendManager::Share);

    Expose<bool>("OnSendInviteSuccess", [this](bool ok) { OnSendInviteSuccess(ok); });
    Expose<bool>("OnReceiveRewardSuccess", [this](bool ok) { OnReceiveRewardSuccess(ok); });
    Expose<bool>("OnReceiveExtraRewardSuccess", [this](bool ok) {
        if (ok) Reward(kExtraDiamonds);
    });
}

// Wraps a page button so that HideCard runs before its action. The exit button of the details is
// routed directly instead, as closing them is all it does.
void FriendManager::OnButton(const char* name, void (FriendManager::*action)()) {
    hub_.routes.OnButton(name, [this, action] {
        HideCard();
        (this->*action)();
    });
}

vintrel::AnswerTarget FriendManager::AnswerTo(const char* method) {
    return {&hub_, GetObject(), method, {}};
}

void FriendManager::Initialization() {
    Reset();
    Open("WIP");
}

void FriendManager::UpdateInformation() {
    PlayerListPage::UpdateInformation();
    // The keyboard is polled on each update, and nothing happens until it has a text to hand over.
    if (const auto typed = keyboard_.Take()) TakeCode(*typed);
}

void FriendManager::Close() {
    keyboard_.Close();
    PlayerListPage::Close();
}

void FriendManager::Reset() {
    const vintrel::Invitations& invitations = hub_.Gamble();
    SetText(GetObject(), "MyCode/Code", OwnCode());
    // Must be empty before ShowField, which shows the hint word only when there is no code to
    // show.
    inviteCode_.clear();
    ShowField(invitations.IsAlreadyInvited() ? "Successful" : "TapToType");
    ShowRewards();
    SetShown(GetObject(), "Notice", invitations.GetInviteFriends().empty());
    ShowPlayers(invitations.GetInviteFriends());
}

void FriendManager::ShowRewards() {
    const int waiting = std::clamp(hub_.Gamble().GetInviteRewardCount(), 0, kMostInvitations);
    engine::Object& each = GetObject().Require("InviteFrame_1");
    SetText(each, "Heading",
            Fill(hub_.texts.Other(waiting > 0 ? "Invited" : "Invite"), "[invited]", std::to_string(waiting)));
    // With nobody waiting it shows what one invitation is worth, 10; three waiting show 30.
    SetText(each, "Diamonds", std::to_string(std::max(waiting, 1) * kDiamondsPerInvitation));
    SetUsable(each, "btn_Retrieve", waiting > 0);

    constexpr int kGoal = vintrel::Invitations::kPerExtraReward;
    // The upper limit is what lets the button test for equality below: a count past the goal is
    // brought back to the goal, and the bar stops at full.
    const int counted = std::clamp(hub_.Gamble().GetInviteExtraCount(), 0, kGoal);
    engine::Object& extra = GetObject().Require("InviteFrame_2");
    // Without the cast this would be a division of integers, and the bar would stay empty until
    // the goal is reached.
    SetFill(extra, "Exp_Bar", static_cast<float>(counted) / kGoal);
    SetText(extra, "Exp_Bar/Number", fmt::format("{}/{}", counted, kGoal));
    SetText(extra, "Diamonds", std::to_string(kExtraDiamonds));
    SetUsable(extra, "btn_RetrieveExtra", counted == kGoal);
}

void FriendManager::ShowField(const char* wordKey) {
    engine::Object& frame = GetObject().Require("InputCode");
    // After an accepted invitation the field takes no more touches, though its text is still
    // drawn.
    frame.Require<engine::BoxCollider>("Input_Code").SetEnabled(!hub_.Gamble().IsAlreadyInvited());
    SetText(frame, "Input_Code/Code", inviteCode_);
    SetText(frame, "Input_Code/Word", inviteCode_.empty() ? hub_.texts.Other(wordKey) : "");
    SetUsable(frame, "btn_Confirm", !inviteCode_.empty());
}

std::string FriendManager::OwnCode() const {
    return UpperCase(hub_.Gamble().GetInviteCode());
}

void FriendManager::TypeCode() {
    keyboard_.Open(GetEngine());
    inviteCode_.clear();
    ShowField("TapToType");
}

void FriendManager::TakeCode(const std::string& typed) {
    // Cuts by code points and not by bytes. Seven letters such as abcdefg become ABCDEF, while abc
    // is too short and leaves inviteCode_ as TypeCode left it, empty, so that ShowField prints the
    // hint about a short code.
    const std::u32string code = utf8::utf8to32(typed).substr(0, kCodeLength);
    if (code.size() == kCodeLength) inviteCode_ = UpperCase(utf8::utf32to8(code));
    ShowField("ShortCode");
}

void FriendManager::SendCode() {
    if (!CheckNetwork()) return;
    // Moving the code out empties the field, which turns the confirm button off while the request
    // is under way. The copy in sentCode_ is kept for the answer.
    sentCode_ = std::exchange(inviteCode_, {});
    ShowField("Sending");
    hub_.Gamble().GambleInvite(AnswerTo("OnSendInviteSuccess"), sentCode_);
}

void FriendManager::Retrieve() {
    if (CheckNetwork()) hub_.Gamble().ReceiveGambleInvite(AnswerTo("OnReceiveRewardSuccess"));
}

void FriendManager::RetrieveExtra() {
    if (CheckNetwork()) hub_.Gamble().ReceiveGambleExtraInvite(AnswerTo("OnReceiveExtraRewardSuccess"));
}

bool FriendManager::CheckNetwork() const {
    const bool online = hub_.Backend().HasNetwork();
    if (!online) hub_.messages.Notify(hub_.texts.Message("TEXT_ERROR_OFFLINE"));
    return online;
}

void FriendManager::Share() {
    hub_.Backend().Share(hub_.texts.Other("Share_Title"),
                         Fill(hub_.texts.Other("Share_Body"), "[invitecode]", OwnCode()));
    // Counted on the press, since no result of the sharing is looked at. The counters go up before
    // the icons are redrawn and the game is saved, so that both work from the new numbers.
    CountBoth(hub_.gameSave.Daily_RequestInvite, hub_.gameSave.Achievement_RequestInvite, 1);
    hub_.screens.menu->UpdateIcons();
    hub_.SaveGame();
}

void FriendManager::OnSendInviteSuccess(bool ok) {
    // A code that never arrived may well be right, so it goes back into the field for another try.
    inviteCode_ = ok || hub_.Gamble().WasCodeRefused() ? "" : sentCode_;
    // The word for a wrong code shows only after a refusal, when the field is empty. After any
    // other failure the restored code stands there instead, ready to be confirmed again.
    ShowField(ok ? "Successful" : "WrongCode");
    if (ok) Reward(kDiamondsPerInvitation);
}

void FriendManager::OnReceiveRewardSuccess(bool ok) {
    if (!ok) return;
    // Pays for the number the backend reports as received, not for the one shown as waiting, so 3
    // received bring 30 diamonds. A negative report counts as 0.
    const int received = std::clamp(hub_.Gamble().GetReceivedInviteRewardCount(), 0, kMostInvitations);
    CountBoth(hub_.gameSave.Daily_SuccessfulInvite, hub_.gameSave.Achievement_SuccessfulInvite, received);
    Reward(received * kDiamondsPerInvitation);
}

void FriendManager::Reward(int diamonds) {
    const std::string notice =
        Fill(hub_.texts.Message("TEXT_NOTICE_REWARD_DIAMOND"), "%", std::to_string(diamonds));
    hub_.messages.Interrupt({.text = notice, .kind = kInvitationReward});
    // This is the only save asked for after a reward is received, so OnReceiveRewardSuccess has to
    // raise its counters before it calls Reward.
    DiamondUpdate(hub_, diamonds, Save::Yes);
    ShowRewards();
}

}  // namespace game
