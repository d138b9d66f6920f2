/*
 * Shows the sign-in days, signs the open one with the server and pays its reward when the answer
 * is good. It sends two kinds of request, one asking which day it is now and one signing in, and
 * does not start either while the other is pending. A tap made during the day query waits for its
 * answer. The promised reward is noted in the hub's grants before the sign-in goes out, then
 * settled on success or marked as unheard on failure. A success seen on the page ends in a short
 * celebration and an automatic return.
 */
#include "game/lobby/sign_in/sign_in_manager.h"

#include <fmt/core.h>

#include "game/hub/game_manager.h"
#include "game/hub/grants.h"
#include "game/hub/notifications.h"
#include "game/hub/wallet.h"
#include "game/lobby/frame/widgets.h"
#include "game/lobby/router/navigation.h"
#include "protocol/sign_in.h"
#include "record/amount_text.h"
#include "record/calendar.h"
#include "record/converters.h"
#include "record/rooms.h"
#include "vintrel/vintrel.h"
#include "vintrel/vintrel_gamble.h"

namespace game {
namespace {

constexpr const char* kAnswer = "OnSignInSuccess";
constexpr const char* kDayAnswer = "OnDayTurned";

std::string SlotPath(std::int64_t day) {
    return fmt::format("Days/{}", day);
}

// The last day has a look of its own; the others use A up to day 4 and B after it. Being done wins
// over being open: day 3 once done gives sign_A_past, and the last day while open gives
// sign_C_on_7.
std::string SlotSprite(int day, bool open, bool done) {
    const char* look = open ? "on" : "off";
    if (day == protocol::kSignInDays) return fmt::format("sign_C_{}_7", done ? "clear" : look);
    return fmt::format("sign_{}_{}", day <= 4 ? 'A' : 'B', done ? "past" : look);
}

}  // namespace

SignInManager::SignInManager(GameManager& hub) : LobbyPage(hub, CurrentScene::SignIn) {
    hub.signIn_Manager = this;
}

void SignInManager::Awake() {
    // The names under which the answers arrive must be the ones passed along with the requests,
    // hence the shared constants.
    Expose<bool>(kAnswer, [this](bool isSuccess) { OnSignInSuccess(isSuccess); });
    Expose<bool>(kDayAnswer, [this](bool isSuccess) { OnDayTurned(isSuccess); });
    hub_.routes.OnButton("btn_On", [this](engine::Object& button) {
        // The slot is named after its day, as SlotPath expects, so the button under Days/3 signs
        // day 3.
        SignIn(record::StringToInt(button.Parent()->Name(), 0));
    });
}

void SignInManager::Initialization() {
    // Worked out once per opening, so the amounts on the board do not shift if the balance changes
    // while it is shown.
    rewards_ = record::NextRoomMinimum(hub_.gameSave.Currency);
    Draw();
    SetShown(GetObject(), "Reminders", true);
    SetShown(GetObject(), "Received", false);
    Open("SignIn");
}

void SignInManager::Close() {
    LobbyPage::Close();
    // The flag counts for a single visit.
    hub_.signInFromMenu = false;
}

void SignInManager::UpdateInformation() {
    LobbyPage::UpdateInformation();
    // A day left open at midnight is missed, and the server then signs the first day in its place.
    if (askingDay_ || requested_ || record::LocalMidnight(hub_.Now()) == shownDay_) return;
    // Returning before askingDay_ is set means that the question is tried again at a later update,
    // once there is a network.
    if (!hub_.Backend().HasNetwork()) return;
    askingDay_ = true;
    hub_.Gamble().QueryGambleSignIn({&hub_, GetObject(), kDayAnswer, vintrel::ConnectionErrors()});
}

SignInManager::Reward SignInManager::RewardOf(int day) const {
    return SignInRewardOf(day, rewards_);
}

void SignInManager::Draw() {
    shownDay_ = record::LocalMidnight(hub_.Now());
    for (int day = 1; day <= protocol::kSignInDays; ++day) DrawSlot(day);
}

void SignInManager::DrawSlot(int day) {
    // With signInDay at 3 and nothing signed today, days 1 and 2 are done, 3 is open and 4 is
    // still closed. Once today is signed, 3 counts as done and no day is open.
    const bool open = day == hub_.signInDay && !hub_.isSignedInToday;
    const bool done = day <= hub_.signInDay && !open;
    const std::string amount = record::CurrencyType(RewardOf(day).Amount());

    engine::Object& slot = GetObject().Require(SlotPath(day));
    SetSprite(slot, "Main", SlotSprite(day, open, done));
    SetSprite(slot, "Day", fmt::format("sign_{}{}", day, open || done ? "" : "_off"));
    SetShown(slot, "Glow", open);
    SetShown(slot, "Tick", done);
    slot.Require("Prize").SetAlpha(done ? 0.45F : 1);

    SetShown(slot, "btn_On", open);
    SetText(slot, "btn_On/Number", amount);
    SetShown(slot, "btn_Off", !open && !done);
    SetText(slot, "btn_Off/Number", amount);
    SetShown(slot, "Signed", done);
}

void SignInManager::SignIn(int day) {
    // The board may be a day behind while the query runs, so the tap is kept for OnDayTurned. A
    // later tap replaces an earlier one.
    if (askingDay_) {
        tapped_ = day;
        return;
    }
    // Also drops a kept tap whose day is no longer the open one after the query, and a second tap
    // while a sign-in is pending.
    if (day != hub_.signInDay || hub_.isSignedInToday || requested_) return;
    if (!hub_.Backend().HasNetwork()) return hub_.messages.Notify(hub_.texts.Message("TEXT_ERROR_SIGNIN"));

    const Reward offered = RewardOf(day);
    // Noted before the request is sent, and the request carries an id made from the note, which
    // ties the two together.
    const NoteKey note = hub_.grants.Expect(Grant::SignIn, {{kSignInDay, day},
                                                            {kRewardDiamonds, offered.diamonds},
                                                            {kRewardCoins, offered.coins},
                                                            {kDayCoins, rewards_}});
    // The day coins travel with the request, because reopening the page before the answer comes
    // would work out rewards_ anew.
    requested_ = Request{note, rewards_};
    hub_.LoadingAnimation(true);
    hub_.Gamble().GambleSignIn({&hub_, GetObject(), kAnswer, vintrel::ConnectionErrors()}, RequestIdOf(note));
}

void SignInManager::OnSignInSuccess(bool isSuccess) {
    // Taken and emptied in one step, so a second answer to the same request finds nothing and
    // cannot pay again.
    const std::optional<Request> request = std::exchange(requested_, std::nullopt);
    if (!request) return;

    hub_.LoadingAnimation(false);
    if (isSuccess) {
        // The day that the server signed, which is not the one on the board when the day has turned.
        hub_.signInDay = hub_.Gamble().SignInContinuous();
        const Reward reward = SignInRewardOf(hub_.signInDay, request->dayCoins);
        hub_.grants.Settle(request->note, [&] { Credit(reward); });
        // The reward does not depend on the screen, but the board is touched only if the player is
        // still on it.
        if (hub_.IsAt(CurrentScene::SignIn, State::Listening)) Celebrate(reward);
    } else {
        // The sign-in may have been made all the same; the next sign-in query tells.
        hub_.grants.Unheard(request->note);
        ReportRefusal();
    }
    RegisterNotifications(hub_);
}

void SignInManager::OnDayTurned(bool isSuccess) {
    askingDay_ = false;
    // Asked again once another day has begun, whatever the answer.
    shownDay_ = record::LocalMidnight(hub_.Now());
    // Taken out even when the query has failed, so that an old tap cannot go off after some later
    // answer.
    const std::optional<int> tapped = std::exchange(tapped_, std::nullopt);
    if (!isSuccess) return;
    hub_.signInDay = hub_.Gamble().SignInContinuous();
    hub_.isSignedInToday = hub_.Gamble().IsSignInToday();
    if (!requested_ && hub_.IsAt(CurrentScene::SignIn, State::Listening)) Draw();
    // Comes last: SignIn must check the tap against the new signInDay, and with askingDay_ still
    // true it would only put the tap aside again.
    if (tapped) SignIn(*tapped);
}

void SignInManager::Credit(const Reward& reward) {
    // Must be set before Celebrate draws the board, or today's slot would still look open.
    hub_.isSignedInToday = true;
    hub_.sounds.Play(Effect::Reward);
    if (const auto& quests = hub_.screens.quests) {
        quests->tempSignInCounts = 0;
        quests->Reset();
    }
    // Only one currency is paid: diamonds if the reward has some, otherwise coins.
    if (reward.diamonds > 0) return DiamondUpdate(hub_, reward.diamonds, Save::Yes);
    CoinUpdate(hub_, reward.coins, Save::Yes);
}

void SignInManager::Celebrate(const Reward& reward) {
    Draw();
    // The day comes from the server, so a slot for it is looked up with Find; if there is none,
    // only the animation is skipped.
    if (engine::Object* today = GetObject().Find(SlotPath(hub_.signInDay)))
        today->Require<engine::Animation>().Play("SignIn_Open");

    const char* key = reward.diamonds > 0 ? "TEXT_NOTICE_REWARD_DIAMOND" : "TEXT_NOTICE_REWARD_COIN";
    SetText(GetObject(), "Received",
            Fill(hub_.texts.Message(key), "%", record::CurrencyType(reward.Amount())));
    SetShown(GetObject(), "Received", true);
    SetShown(GetObject(), "Reminders", false);
    // No longer Listening, so a late day answer will not redraw the board during the celebration.
    hub_.sceneState = State::AutoReturning;
}

void SignInManager::ReportRefusal() {
    // The player may have left the page by the time the box is answered, so the place is checked
    // again then. The handler holds the hub and not this page.
    hub_.messages.Interrupt({.text = hub_.texts.Message("TEXT_ERROR_ERROR")}, [&hub = hub_](Answer) {
        if (hub.IsAt(CurrentScene::SignIn, State::Listening)) GoToQuests(hub, Page::MainQuest);
    });
}

}  // namespace game
