#include "game/hub/grants.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <string_view>

#include "engine/storage/settings.h"
#include "game/hub/game_manager.h"
#include "protocol/digest.h"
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

/// The name of the grant whose expectation is kept under `key`.
std::string_view NameIn(std::string_view key) {
    return key.substr(0, key.find('/'));
}

/// Bytes of a request's id; as many as make it unlikely ever to meet another's.
constexpr std::size_t kIdBytes = 16;

}  // namespace

NoteKey KeyOf(Grant grant) {
    return NameOf(grant);
}

std::string RequestIdOf(const NoteKey& key) {
    const std::size_t slash = key.find('/');
    return slash == NoteKey::npos ? std::string() : key.substr(slash + 1);
}

void Grants::Load() {
    leftOver_ = Stored();
    if (MoveVipChest(leftOver_)) Store(leftOver_);
}

NoteKey Grants::Expect(Grant grant, nlohmann::json details) {
    if (grant != Grant::Rename) {
        const std::string id = protocol::RandomHex(kIdBytes);
        details[kSentAt] = hub_.Now();
        details[kRequestId] = id;
        NoteKey key = KeyOf(grant) + "/" + id;
        Store(key, &details);
        return key;
    }
    // The backend may have granted the earlier rename, whose answer never came, rather than this one.
    NoteKey key = KeyOf(grant);
    const nlohmann::json* earlier = LeftOver(key);
    details[kSentAt] = earlier ? FieldOf(*earlier, kSentAt, hub_.Now()) : hub_.Now();
    leftOver_.erase(key);
    Store(key, &details);
    return key;
}

std::vector<NoteKey> Grants::LeftOvers(Grant grant) const {
    std::vector<NoteKey> keys;
    for (const auto& [key, details] : leftOver_.items())
        if (NameIn(key) == NameOf(grant) && details.is_object()) keys.push_back(key);
    std::ranges::stable_sort(keys, {}, [this](const NoteKey& key) {
        return FieldOf<std::int64_t>(leftOver_.at(key), kSentAt, 0);
    });
    return keys;
}

const nlohmann::json* Grants::LeftOver(const NoteKey& key) const {
    const auto found = leftOver_.find(key);
    return found != leftOver_.end() && found->is_object() ? &*found : nullptr;
}

const nlohmann::json* Grants::LeftOver(Grant grant) const {
    return LeftOver(KeyOf(grant));
}

void Grants::Settle(const NoteKey& key, const std::function<void()>& pay) {
    hub_.GetEngine().GetSettings().Together([&] {
        Forget(key);
        pay();
        hub_.SaveGame();
    });
}

void Grants::Forget(const NoteKey& key) {
    leftOver_.erase(key);
    Store(key, nullptr);
}

void Grants::Unheard(const NoteKey& key) {
    const nlohmann::json table = Stored();
    if (const auto details = table.find(key); details != table.end()) leftOver_[key] = *details;
}

int Grants::ReservedDiamonds() const {
    const nlohmann::json rename = Stored().value(KeyOf(Grant::Rename), nlohmann::json::object());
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

void Grants::Store(const NoteKey& key, const nlohmann::json* details) {
    nlohmann::json table = Stored();
    if (details) {
        table[key] = *details;
    } else if (!table.erase(key)) {
        return;
    }
    Store(table);
}

void Grants::Store(const nlohmann::json& table) {
    hub_.Backend().AddAppendData(kTableKey, table);
}

}  // namespace game
