/*
 * Fills up to six slots with opponents and hands them to the module when their pictures are
 * settled. `Request` asks the backend, whose answer arrives at `RandomUser`; without a network it
 * goes there directly as a failure. Each slot is then dressed as a user or an invented person, and
 * a user's picture may start a download. Two counters, for downloads started and finished, decide
 * when `DeliverIfComplete` may call the module.
 */
#include "game/module/opponent_profiles.h"

#include <algorithm>

#include "engine/net/web.h"
#include "game/hub/avatars.h"
#include "game/hub/gamble_behavior.h"
#include "game/hub/game_manager.h"
#include "game/hub/invented_people.h"
#include "record/currencies.h"
#include "vintrel/vintrel.h"
#include "vintrel/vintrel_gamble.h"

namespace game {
namespace {

constexpr char kAnswer[] = "onRandomUserQuery";
constexpr int kLevelSpread = 5;

}  // namespace

OpponentProfiles::OpponentProfiles(GameManager& hub) : GameComponent(hub) {
    // The query in `Request` passes this same name, which is how its answer finds `RandomUser`.
    Expose<bool>(kAnswer, [this](bool success) { RandomUser(success); });
}

void OpponentProfiles::Request(int count) {
    // Downloads of an earlier request must end here, or they would add to the counters of the new
    // one.
    StopAll();
    cpuCounts_ = std::clamp(count, 0, kSlots);
    if (!hub_.Backend().HasNetwork()) return RandomUser(false);
    hub_.isQuering = true;
    hub_.Gamble().QueryRandomUser({&hub_, GetObject(), kAnswer, vintrel::ConnectionErrors()});
}

void OpponentProfiles::RandomUser(bool success) {
    StopAll();
    hub_.gameManager_Obj->SendMessage(kAnswer, success);
    // Set here as well, since `Request` skips it when offline; `DeliverIfComplete` clears it.
    hub_.isQuering = true;

    std::vector<vintrel::Friend> users;
    if (success) users = hub_.Gamble().GetRandomUsers();
    NamePools pools = ReadNamePools(hub_.texts);
    for (std::size_t slot = 0; slot < cpuProfile_.size(); ++slot) {
        if (slot >= cpuCounts_) {
            cpuProfile_[slot].Destroy();
        } else if (!users.empty()) {
            // Each call takes a user out of the list, so the slots left over get invented people.
            // With four slots and two users, slots 0 and 1 get the users, and slots 2 and 3 draw
            // on the name pools in turn.
            GenerateCPUName(slot, users);
        } else {
            GenerateCPUName(slot, pools[slot % pools.size()]);
        }
    }
    // Delivers at once if no download was started, as both counters are then 0.
    DeliverIfComplete();
}

void OpponentProfiles::GenerateCPUName(std::size_t slot, std::vector<std::string>& names) {
    if (slot >= cpuProfile_.size() || names.empty()) return;
    engine::Random& random = GetEngine().GetRandom();
    std::string name = TakeAny(names, random);
    const int playerLevel = hub_.gameSave.CurrentTitleLevel;
    // The bounds lie five levels either side of the player's, but not below 1: level 3 gives 1 and
    // 8, level 20 gives 15 and 25.
    const int level = random.Range(std::max(1, record::AddSaturating(playerLevel, -kLevelSpread)),
                                   record::AddSaturating(playerLevel, kLevelSpread));
    cpuProfile_[slot].Dress(GetEngine(), std::move(name), level, DrawFrameId(random, level));
}

void OpponentProfiles::GenerateCPUName(std::size_t slot, std::vector<vintrel::Friend>& users) {
    if (slot >= cpuProfile_.size() || users.empty()) return;
    const vintrel::Friend user = TakeAny(users, GetEngine().GetRandom());
    cpuProfile_[slot].Dress(GetEngine(), user.name, user.titleLevel, user.headFrame);
    DoCoroutine(user.imageURL, slot);
}

void OpponentProfiles::DoCoroutine(const std::string& address, std::size_t slot) {
    // The slot keeps the default picture from `Dress`, and nothing is added to the wait.
    if (address.empty() || address == hub_.Config().defaultPhotoUrl) return;
    ++cpuTotal_;
    StartRoutine(LoadCPUProfile(address, slot));
}

void OpponentProfiles::StopAll() {
    StopAllRoutines();
    cpuTotal_ = cpuCounters_ = 0;
}

// The address is taken by value because the routine outlives the call: the user it came from is a
// local of `GenerateCPUName`.
engine::Routine OpponentProfiles::LoadCPUProfile(std::string address, std::size_t slot) {
    const std::string name = cpuProfile_[slot].name;
    const engine::WebRequestPtr download = GetEngine().GetWeb().Get(address);
    // Even an address that is refused at once is counted only after every slot is filled.
    do {
        co_await engine::NextFrame();
    } while (!download->done);
    // The slot may have been given to someone else in the meantime.
    if (cpuProfile_[slot].name == name) cpuProfile_[slot].SetPicture(PhotoFrom(*download));
    // Counted even if the picture was not used, or the total would not be reached and the module
    // would wait for ever.
    ++cpuCounters_;
    DeliverIfComplete();
}

void OpponentProfiles::DeliverIfComplete() {
    if (cpuCounters_ < cpuTotal_) return;
    hub_.isQuering = false;
    // The span looks into this component's own array, so the module sees the live profiles and not
    // copies.
    if (hub_.gambleBehavior) hub_.gambleBehavior->CPUInfo(std::span(cpuProfile_).first(cpuCounts_));
}

}  // namespace game
