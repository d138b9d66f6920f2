/*
 * Runs the page on which a tap asks the backend to open a chest and the answer pays out its coins.
 * `OpenChest` notes the grant that it expects and fills `requested_`; `OnSuccess` empties it and
 * settles, forgets or leaves open that note. Each frame `UpdateInformation` refreshes the
 * countdowns, which is also what makes a chest ready for a tap, and it returns to the menu once an
 * open chest has been shown for a while.
 */
#include "game/lobby/chest/chest_manager.h"

#include <algorithm>

#include "game/hub/game_manager.h"
#include "game/hub/grants.h"
#include "game/hub/notifications.h"
#include "game/hub/wallet.h"
#include "vintrel/vintrel.h"
#include "vintrel/vintrel_gamble.h"

namespace game {
namespace {

constexpr float kSparkleSeconds = 3;
constexpr const char* kAnswer = "OnSuccess";

}  // namespace

ChestManager::ChestManager(GameManager& hub) : LobbyPage(hub, CurrentScene::Chest) {
    hub.chest_Manager = this;
}

void ChestManager::Awake() {
    // In the order of `Kind`, whose values index this array.
    chests_ = {ChestView(GetObject().Require("Normal")), ChestView(GetObject().Require("VIP"))};
    Expose<bool>(kAnswer, [this](bool isSuccess) { OnSuccess(isSuccess); });
    hub_.routes.OnButton("Chest_Close", [this] { OpenChest(kNormal); });
    // `isVIP` is read at the tap, so the same row serves before and after the player subscribes.
    hub_.routes.OnButton("Chest_Close_VIP",
                         [this] { hub_.isVIP ? OpenChest(kVip) : hub_.store.Subscribe(); });
}

// Leaves `requested_` alone: a request still out from an earlier visit goes on blocking taps until
// its answer comes.
void ChestManager::Initialization() {
    timer_ = 0;
    for (const Kind kind : {kNormal, kVip}) chests_[kind].Reset(Coins(kind), hub_.gameSave.CurrencyLevel);
    // Has to come before `ShowCooldowns`, which gives the idle clip and the glow only to a chest
    // that is not locked.
    chests_[kVip].SetLocked(!hub_.isVIP);
    ShowCooldowns();
    Open("Chest");
}

void ChestManager::UpdateInformation() {
    ShowCooldowns();

    const bool opened = std::ranges::count(chests_, ChestState::Opened, &ChestView::GetState) > 0;
    const bool busy = requested_ || std::ranges::any_of(chests_, &ChestView::IsOpening);
    // Only an unbroken stretch counts: a request or a lid still opening sets the time back to 0.
    timer_ = opened && !busy ? timer_ + GetEngine().DeltaTime() : 0;
    if (timer_ >= kSparkleSeconds) hub_.SceneTransition(CurrentScene::Menu);
}

double ChestManager::Coins(Kind kind) const {
    return kind == kVip ? hub_.Gamble().TreasureRewardVIP() : hub_.Gamble().TreasureReward();
}

float ChestManager::Cooldown(Kind kind) const {
    return kind == kVip ? hub_.Gamble().TreasureCooldownVIP() : hub_.Gamble().TreasureCooldown();
}

void ChestManager::ShowCooldowns() {
    const std::string prompt = hub_.texts.Other("Chest_Tap");
    chests_[kNormal].ShowCooldown(Cooldown(kNormal), prompt);
    chests_[kVip].ShowCooldown(Cooldown(kVip), hub_.isVIP ? prompt : hub_.texts.Other("Chest_Join"));
}

void ChestManager::OpenChest(Kind kind) {
    if (requested_ || chests_[kind].GetState() != ChestState::CanOpen) return;
    // Without a network it ends before a grant is noted, so there is nothing to clear up later.
    if (!hub_.Backend().HasNetwork()) return ReportFailure();

    const char* type = kind == kVip ? vintrel::Rewards::MEMBER_VIP : vintrel::Rewards::MEMBER_NORMAL;
    // The note comes before the request, which carries the id made from it.
    const NoteKey note =
        hub_.grants.Expect(ChestGrant(kind == kVip), {{kChestType, type}, {kRewardCoins, Coins(kind)}});
    requested_.emplace(kind, note);
    hub_.LoadingAnimation(true);
    hub_.Gamble().GambleTreasureOpen({&hub_, GetObject(), kAnswer, vintrel::ConnectionErrors()}, type,
                                     RequestIdOf(note));
}

void ChestManager::OnSuccess(bool isSuccess) {
    // Emptied at once, so that the next tap can go out and a second answer to the same request
    // finds nothing and is dropped.
    const auto request = std::exchange(requested_, std::nullopt);
    if (!request) return;

    const Kind kind = request->first;
    const NoteKey& note = request->second;
    hub_.LoadingAnimation(false);
    if (isSuccess) {
        hub_.grants.Settle(note, [&] { CoinUpdate(hub_, Coins(kind), Save::Yes); });
        hub_.sounds.Play(Effect::Reward);
        chests_[kind].Open(Coins(kind));
    } else {
        // A chest that the answer says is cooling was refused: the page's query, which settled every
        // request of earlier visits, found it ready. Without an answer it may have been opened, which the
        // page's query tells when the player comes back.
        if (Cooldown(kind) > 0) {
            hub_.grants.Forget(note);
        } else {
            hub_.grants.Unheard(note);
        }
        ReportFailure();
    }
    RegisterNotifications(hub_);
}

void ChestManager::ReportFailure() {
    // Captures the hub and not the page, since the box is answered later. By then the player may
    // have moved on, so it leads to the menu only from a chest page that is listening.
    hub_.messages.Interrupt({.text = hub_.texts.Message("TEXT_ERROR_CHEST")}, [&hub = hub_](Answer) {
        if (hub.IsAt(CurrentScene::Chest, State::Listening)) hub.SceneTransition(CurrentScene::Menu);
    });
}

}  // namespace game
