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
#include "record/converters.h"
#include "record/rooms.h"
#include "vintrel/vintrel.h"
#include "vintrel/vintrel_gamble.h"

namespace game {
namespace {

constexpr int kFirstDayDiamonds = 5;
constexpr int kLastDayDiamonds = 100;
constexpr const char* kAnswer = "OnSignInSuccess";

std::string SlotPath(std::int64_t day) {
    return fmt::format("Days/{}", day);
}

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
    Expose<bool>(kAnswer, [this](bool isSuccess) { OnSignInSuccess(isSuccess); });
    hub_.routes.OnButton("btn_On", [this](engine::Object& button) {
        SignIn(record::StringToInt(button.Parent()->Name(), 0));
    });
}

void SignInManager::Initialization() {
    rewards_ = record::NextRoomMinimum(hub_.gameSave.Currency);
    for (int day = 1; day <= protocol::kSignInDays; ++day) DrawSlot(day);
    SetShown(GetObject(), "Reminders", true);
    SetShown(GetObject(), "Received", false);
    Open("SignIn");
}

void SignInManager::Close() {
    LobbyPage::Close();
    hub_.signInFromMenu = false;
}

SignInManager::Reward SignInManager::RewardOf(int day) const {
    if (day == 1) return {.diamonds = kFirstDayDiamonds};
    if (day == protocol::kSignInDays) return {.diamonds = kLastDayDiamonds};
    return {.coins = rewards_};
}

void SignInManager::DrawSlot(int day) {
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
    if (day != hub_.signInDay || requested_) return;
    if (!hub_.Backend().HasNetwork()) return hub_.messages.Notify(hub_.texts.Message("TEXT_ERROR_SIGNIN"));

    requested_ = RewardOf(day);
    hub_.grants.Expect(
        Grant::SignIn,
        {{kSignInDay, day}, {kRewardDiamonds, requested_->diamonds}, {kRewardCoins, requested_->coins}});
    hub_.LoadingAnimation(true);
    hub_.Gamble().GambleSignIn({&hub_, GetObject(), kAnswer, vintrel::ConnectionErrors()});
}

void SignInManager::OnSignInSuccess(bool isSuccess) {
    const std::optional<Reward> reward = std::exchange(requested_, std::nullopt);
    if (!reward) return;

    hub_.LoadingAnimation(false);
    if (isSuccess) {
        hub_.grants.Settle(Grant::SignIn, [&] { Credit(*reward); });
        if (hub_.IsAt(CurrentScene::SignIn, State::Listening)) Celebrate(*reward);
    } else {
        // The sign-in may have been made all the same; the next sign-in query tells.
        hub_.grants.Unheard(Grant::SignIn);
        ReportRefusal();
    }
    RegisterNotifications(hub_);
}

void SignInManager::Credit(const Reward& reward) {
    hub_.isSignedInToday = true;
    hub_.sounds.Play(Effect::Reward);
    if (const auto& quests = hub_.screens.quests) {
        quests->tempSignInCounts = 0;
        quests->Reset();
    }
    if (reward.diamonds > 0) return DiamondUpdate(hub_, reward.diamonds, Save::Yes);
    CoinUpdate(hub_, reward.coins, Save::Yes);
}

void SignInManager::Celebrate(const Reward& reward) {
    for (int day = 1; day <= protocol::kSignInDays; ++day) DrawSlot(day);
    if (engine::Object* today = GetObject().Find(SlotPath(hub_.signInDay)))
        today->Require<engine::Animation>().Play("SignIn_Open");

    const char* key = reward.diamonds > 0 ? "TEXT_NOTICE_REWARD_DIAMOND" : "TEXT_NOTICE_REWARD_COIN";
    SetText(GetObject(), "Received",
            Fill(hub_.texts.Message(key), "%", record::CurrencyType(reward.Amount())));
    SetShown(GetObject(), "Received", true);
    SetShown(GetObject(), "Reminders", false);
    hub_.sceneState = State::AutoReturning;
}

void SignInManager::ReportRefusal() {
    hub_.messages.Interrupt({.text = hub_.texts.Message("TEXT_ERROR_ERROR")}, [&hub = hub_](Answer) {
        if (hub.IsAt(CurrentScene::SignIn, State::Listening)) GoToQuests(hub, Page::MainQuest);
    });
}

}  // namespace game
