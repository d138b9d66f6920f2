/*
 * Asks the server about the buildings and keeps one record for each key. The query and the
 * finishing of an upgrade are plain requests, while the two ways to start or skip an upgrade are
 * trades with a ticket. All four share one reader, which rebuilds the whole array from the
 * answer's `building_info`. `GetBuildingData` then hands out copies, so a caller has to fetch
 * again after an answer.
 */
#include "vintrel/economy/buildings.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/engine.h"
#include "protocol/action_names.h"
#include "vintrel/economy/trades.h"
#include "vintrel/gamble/gamble_requests.h"
#include "vintrel/vintrel.h"

namespace vintrel {
namespace {

namespace action = protocol::action;

BuildingData parseBuildingData(const Table& info, const std::string& key, const engine::FrameTime& time) {
    // Field names are built from the key: for `gold_box` the next level is `gold_box_next_level`,
    // its cost `gold_box_next_level_building_cost`, and the level after it
    // `gold_box_next_next_level`.
    const std::string next = key + "_next_level";
    const std::string second = key + "_next_next_level";
    BuildingData data{.currentLevel = info.toInt(key + "_level"),
                      .nextLevel = info.toInt(next),
                      .secondLevel = info.toInt(second),
                      .maxLevel = info.toInt(key + "_max_level"),
                      .unlockLevel = info.toInt(key + "_open_level"),
                      .currentEffect = info.toDouble(key + "_effect"),
                      .nextEffect = info.toDouble(next + "_effect"),
                      .secondEffect = info.toDouble(second + "_effect"),
                      .upgradeCost = info.toDouble(next + "_building_cost"),
                      .upgradeSecondCost = info.toDouble(second + "_building_cost"),
                      .upgradeTime = info.toFloat(next + "_building_time"),
                      .upgradeSecondTime = info.toFloat(second + "_building_time"),
                      .immediateUpgradeCost = info.toDouble(next + "_speed_up_cost"),
                      .immediateUpgradeSecondCost = info.toDouble(second + "_speed_up_cost")};
    // One list serves all buildings, so rows are matched by name. A building without a row keeps
    // the defaults: no upgrade and a countdown that is over. `isUpgrading` stays true when the
    // countdown reaches 0, until another answer replaces the record.
    for (const Table& upgrade : info.toArrayList("upgrading_buildings")) {
        if (upgrade.toString("name") != key) continue;
        data.upgradeRemainTime = Countdown(time, upgrade.toFloat("time_left"));
        data.isUpgrading = true;
    }
    return data;
}

}  // namespace

void Buildings::QueryBuildingInfo(AnswerTarget target) {
    requests_.httpRequest(std::move(target), action::kBuildingGetInfo, setBuildingData());
}

void Buildings::UpgradeBuilding(AnswerTarget target, const std::string& building, const std::string& member,
                                const std::string& userData) {
    // `Trades` reads the `building` field to tell orders apart. `type` is not part of that key, so
    // a second upgrade of the same building is refused while the first is unsettled, whichever
    // member it names.
    trades_.tradeHttpRequest(std::move(target), action::kBuildingUpgrade,
                             {{KEY_BUILDING, building}, {"type", member}}, userData, setBuildingData());
}

void Buildings::UpgradeBuildingImmediately(AnswerTarget target, const std::string& building,
                                           const std::string& userData) {
    trades_.tradeHttpRequest(std::move(target), action::kBuildingSpeedUp, {{KEY_BUILDING, building}},
                             userData, setBuildingData());
}

void Buildings::ApplyBuilding(AnswerTarget target, const std::string& building) {
    requests_.httpRequest(
        std::move(target),
        requests_.Client().NewRequest(action::kBuildingFinishUpgrade, {{KEY_BUILDING, building}}),
        setBuildingData());
}

BuildingData Buildings::GetBuildingData(const std::string& building) const {
    const int index = getBuildingIndex(building);
    return index < 0 ? BuildingData{} : buildingDatas_.at(index);
}

std::function<bool(const Table&)> Buildings::setBuildingData() {
    return [this](const Table& payload) {
        const Table info = payload.toHashtable("building_info");
        for (std::size_t i = 0; i < kKeys.size(); ++i) {
            // The position in `kKeys` is also the position in `buildingDatas_`, and
            // `getBuildingIndex` relies on it.
            buildingDatas_[i] = parseBuildingData(info, std::string(kKeys[i]), requests_.GetEngine().Time());
        }
        return true;
    };
}

int Buildings::getBuildingIndex(const std::string& building) const {
    const auto key = std::ranges::find(kKeys, building);
    if (key != kKeys.end()) return static_cast<int>(key - kKeys.begin());
    // An unknown key is logged and gives -1, which `GetBuildingData` must test before it indexes
    // the array.
    requests_.Client().DebugLog("getBuildingIndex(): there is no 「" + building + "」 BUILDING define");
    return -1;
}

}  // namespace vintrel
