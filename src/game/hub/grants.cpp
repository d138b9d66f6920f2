#include "game/hub/grants.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

#include "engine/storage/settings.h"
#include "game/hub/game_manager.h"
#include "vintrel/gamble/rewards.h"
#include "vintrel/vintrel.h"

namespace game {
namespace {

/// The table's key among the record's extra tables.
constexpr const char* kTableKey = "expectedGrants";
constexpr std::array<const char*, 4> kNames{"chest", "vipChest", "signIn", "rename"};

const char* NameOf(Grant grant) {
    return kNames.at(static_cast<std::size_t>(grant));
}

/// Earlier games kept either chest's expectation under the normal chest's name, with its type.
bool MoveVipChest(nlohmann::json& table) {
    const auto chest = table.find(NameOf(Grant::Chest));
    if (chest == table.end() || FieldOf<std::string>(*chest, kChestType, "") != vintrel::Rewards::MEMBER_VIP)
        return false;
    table[NameOf(Grant::VipChest)] = *chest;
    table.erase(NameOf(Grant::Chest));
    return true;
}

}  // namespace

void Grants::Load() {
    leftOver_ = Stored();
    if (MoveVipChest(leftOver_)) Store(leftOver_);
}

void Grants::Expect(Grant grant, nlohmann::json details) {
    // The backend may have granted the earlier request, whose answer never came, rather than this one.
    const nlohmann::json* earlier = LeftOver(grant);
    details[kSentAt] = earlier ? FieldOf(*earlier, kSentAt, hub_.Now()) : hub_.Now();
    leftOver_.erase(NameOf(grant));
    Store(grant, &details);
}

const nlohmann::json* Grants::LeftOver(Grant grant) const {
    const auto found = leftOver_.find(NameOf(grant));
    return found != leftOver_.end() && found->is_object() ? &*found : nullptr;
}

void Grants::Settle(Grant grant, const std::function<void()>& pay) {
    hub_.GetEngine().GetSettings().Together([&] {
        Forget(grant);
        pay();
        hub_.SaveGame();
    });
}

void Grants::Forget(Grant grant) {
    leftOver_.erase(NameOf(grant));
    Store(grant, nullptr);
}

void Grants::Unheard(Grant grant) {
    const nlohmann::json table = Stored();
    if (const auto details = table.find(NameOf(grant)); details != table.end())
        leftOver_[NameOf(grant)] = *details;
}

int Grants::ReservedDiamonds() const {
    const nlohmann::json rename = Stored().value(NameOf(Grant::Rename), nlohmann::json::object());
    const auto charge = rename.find(kChargedDiamonds);
    if (charge == rename.end() || !charge->is_number_integer()) return 0;
    return static_cast<int>(std::clamp<std::int64_t>(*charge, 0, std::numeric_limits<int>::max()));
}

// The table is read from the record each time, because a login may replace the record.
nlohmann::json Grants::Stored() const {
    nlohmann::json table = hub_.Backend().GetAppendData(kTableKey);
    for (auto entry = table.begin(); entry != table.end();)
        entry = entry->is_object() ? ++entry : table.erase(entry);
    return table;
}

void Grants::Store(Grant grant, const nlohmann::json* details) {
    nlohmann::json table = Stored();
    if (details) {
        table[NameOf(grant)] = *details;
    } else if (!table.erase(NameOf(grant))) {
        return;
    }
    Store(table);
}

void Grants::Store(const nlohmann::json& table) {
    hub_.Backend().AddAppendData(kTableKey, table);
}

}  // namespace game
