/*
 * Keeps the levels of each account's buildings and the upgrades that raise them. A level is a row
 * in the buildings table, and a missing row means level 0. An upgrade under way exists only as a
 * timer named after its building: StartUpgrade sets it, FinishUpgrade demands that it has run out,
 * and SpeedUp goes ahead without that check. Both of the latter end in RaiseLevel, and every
 * handler answers with the full state of all buildings.
 */
#include "server/actions/buildings.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "protocol/action_names.h"
#include "protocol/error_texts.h"
#include "server/actions/request.h"
#include "server/actions/tickets.h"
#include "server/actions/timers.h"

namespace server {
namespace {

namespace action = protocol::action;
namespace error = protocol::error;
using nlohmann::json;

// The names also serve as keys in the table, in timers and in the answer's fields. A building
// without a number here has a base effect of 1.
constexpr Building kBuildings[] = {kGoldBox, kGoldMine, {"badge"},    kAllianceHall,    {"scroll"},
                                   kGemBox,  {"crown"}, {"brisvane"}, {"golden_member"}};

constexpr int kMaxLevel = 10;

// Reaching a level takes these, times the level. The client pays from the player's own purse.
constexpr int kCoinsPerLevel = 10'000;
constexpr int kSpeedUpGemsPerLevel = 5;
constexpr std::chrono::seconds kTimePerLevel = std::chrono::minutes(1);

int Level(Database& db, Uid uid, const Building& building) {
    return db.Integer("SELECT level FROM buildings WHERE uid = ? AND name = ?", {uid, building.name})
        .value_or(0);
}

int Effect(const Building& building, int level) {
    // A gold mine with base 1000 gives 1000 at level 0 and 3000 at level 2.
    return building.baseEffect * (level + 1);
}

std::string Timer(const Building& building) {
    return "upgrade/" + std::string(building.name);
}

// Costs depend on the level to be reached, not the present one: level 3 takes 30000 coins and 180
// seconds, or 15 gems to skip the wait.
void DescribeComingLevel(json& info, const std::string& prefix, const Building& building, int level) {
    info[prefix] = level;
    info[prefix + "_effect"] = Effect(building, level);
    info[prefix + "_building_cost"] = kCoinsPerLevel * level;
    info[prefix + "_building_time"] = kTimePerLevel.count() * level;
    info[prefix + "_speed_up_cost"] = kSpeedUpGemsPerLevel * level;
}

json BuildingInformation(Request& request) {
    json info{{"upgrading_buildings", json::array()}};
    for (const Building& building : kBuildings) {
        const std::string name(building.name);
        const int level = Level(request.db, request.uid, building);
        info[name + "_level"] = level;
        info[name + "_max_level"] = kMaxLevel;
        info[name + "_open_level"] = 0;
        info[name + "_effect"] = Effect(building, level);
        // The cap keeps the forecast within the levels that exist. At level 9 the next level and
        // the one after it are both described as 10.
        DescribeComingLevel(info, name + "_next_level", building, std::min(level + 1, kMaxLevel));
        DescribeComingLevel(info, name + "_next_next_level", building, std::min(level + 2, kMaxLevel));
        // A timer that has run out but not been removed is still listed, with 0 seconds left,
        // until the upgrade is finished.
        if (const auto left = SecondsLeft(request, Timer(building)))
            info["upgrading_buildings"].push_back({{"name", name}, {"time_left", *left}});
    }
    return {{"building_info", info}};
}

/// The building that the request names, which must have a level left to reach.
const Building& Upgradable(Request& request, const char* errorText) {
    const auto building = std::ranges::find(kBuildings, request.Text("building"), &Building::name);
    // The end check must stand first, as it keeps the iterator from being dereferenced for an
    // unknown name. The reference returned points into kBuildings, so it outlives the request.
    Require(building != std::end(kBuildings) && Level(request.db, request.uid, *building) < kMaxLevel,
            errorText);
    return *building;
}

json RaiseLevel(Request& request, const Building& building) {
    // Removed along with every raise; a timer left behind would let FinishUpgrade raise the
    // building again for the same upgrade.
    RemoveTimer(request, Timer(building));
    // The first upgrade inserts the row at level 1, and later ones hit the conflict and add 1.
    request.db.Run("INSERT INTO buildings VALUES (?, ?, 1) ON CONFLICT DO UPDATE SET level = level + 1",
                   {request.uid, building.name});
    return BuildingInformation(request);
}

json StartUpgrade(Request& request) {
    const Building& building = Upgradable(request, error::kUpgradeFailed);
    // A timer that has run out still has a value, so a completed upgrade must be finished before
    // the next one starts.
    Require(!SecondsLeft(request, Timer(building)).has_value(), error::kUpgradeFailed);
    // Going from level 2 to 3 takes 180 seconds, or 90 for the type "vip".
    const auto time = kTimePerLevel * (Level(request.db, request.uid, building) + 1);
    StartTimer(request, Timer(building), request.Text("type") == "vip" ? time / 2 : time);
    return BuildingInformation(request);
}

json SpeedUp(Request& request) {
    return RaiseLevel(request, Upgradable(request, error::kUpgradeImmediatelyFailed));
}

json FinishUpgrade(Request& request) {
    const Building& building = Upgradable(request, error::kUpgradeApplyFailed);
    // Without a timer the optional is empty and compares unequal to 0, so an upgrade that was not
    // started is refused like one still running.
    Require(SecondsLeft(request, Timer(building)) == 0, error::kUpgradeApplyFailed);
    return RaiseLevel(request, building);
}

constexpr Action kBuildingActions[] = {
    {action::kBuildingGetInfo, BuildingInformation},
    {action::kBuildingUpgrade, Ticketed<StartUpgrade, error::kUpgradeTicket>},
    {action::kBuildingSpeedUp, Ticketed<SpeedUp, error::kUpgradeImmediatelyTicket>},
    {action::kBuildingFinishUpgrade, FinishUpgrade},
};

}  // namespace

int BuildingEffect(Database& db, Uid uid, const Building& building) {
    return Effect(building, Level(db, uid, building));
}

std::span<const Action> BuildingActions() {
    return kBuildingActions;
}

}  // namespace server
