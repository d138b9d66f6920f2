#pragma once

#include <array>
#include <string>

#include "vintrel/economy/countdown.h"
#include "vintrel/gamble/answer_target.h"

namespace vintrel {

class GambleRequests;
class Table;
class Trades;

/// One building. "Second" is the level after the next, and times are in seconds.
struct BuildingData {
    int currentLevel = 0;
    int nextLevel = 0;
    int secondLevel = 0;
    int maxLevel = 0;
    int unlockLevel = 0;
    double currentEffect = 0;
    double nextEffect = 0;
    double secondEffect = 0;
    double upgradeCost = 0;
    double upgradeSecondCost = 0;
    float upgradeTime = 0;
    float upgradeSecondTime = 0;
    double immediateUpgradeCost = 0;
    double immediateUpgradeSecondCost = 0;
    Countdown upgradeRemainTime;
    bool isUpgrading = false;
};

/// The player's nine buildings. Every answer brings all of them anew.
class Buildings {
public:
    static constexpr char KEY_BUILDING[] = "building";

    static constexpr char BUILDING_GOLD_BOX[] = "gold_box";
    static constexpr char BUILDING_GOLD_MINE[] = "gold_mine";
    static constexpr char BUILDING_TITLE[] = "badge";
    static constexpr char BUILDING_ALLIANCE[] = "alliance";
    static constexpr char BUILDING_EXP[] = "scroll";
    static constexpr char BUILDING_GEM_BOX[] = "gem_box";
    static constexpr char BUILDING_POWER_EXP[] = "crown";
    static constexpr char BUILDING_BRISVANE[] = "brisvane";
    static constexpr char BUILDING_GOLDEN_MEMBER[] = "golden_member";

    void QueryBuildingInfo(AnswerTarget target);
    /// A trade that starts an upgrade. `member` is `MEMBER_NORMAL` or `MEMBER_VIP`.
    void UpgradeBuilding(AnswerTarget target, const std::string& building, const std::string& member,
                         const std::string& userData = {});
    /// A trade that reaches the next level at once.
    void UpgradeBuildingImmediately(AnswerTarget target, const std::string& building,
                                    const std::string& userData = {});
    /// Finishes an upgrade whose time is up.
    void ApplyBuilding(AnswerTarget target, const std::string& building);

    /// An empty record before the first answer, and for a key that is no building.
    BuildingData GetBuildingData(const std::string& building) const;

protected:
    Buildings(GambleRequests& requests, Trades& trades) : requests_(requests), trades_(trades) {}

private:
    static constexpr std::array<std::string_view, 9> kKeys{
        BUILDING_GOLD_BOX, BUILDING_GOLD_MINE, BUILDING_TITLE,    BUILDING_ALLIANCE,     BUILDING_EXP,
        BUILDING_GEM_BOX,  BUILDING_POWER_EXP, BUILDING_BRISVANE, BUILDING_GOLDEN_MEMBER};

    /// Makes the reader of an answer, which takes in the buildings and succeeds.
    std::function<bool(const Table&)> setBuildingData();
    int getBuildingIndex(const std::string& building) const;

    GambleRequests& requests_;
    Trades& trades_;
    std::array<BuildingData, kKeys.size()> buildingDatas_;
};

}  // namespace vintrel
