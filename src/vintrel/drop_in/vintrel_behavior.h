#pragma once

#include <string>
#include <vector>

#include "vintrel/listen_pack.h"

namespace vintrel {

class IVintrelBehavior;

/// The wall that the drop-in flow hands to the game to dress. It has no missions and pays nothing.
class VintrelMissionWall final : public engine::Component {
public:
    void init() {}
    void open(IVintrelBehavior& /*behavior*/) {}
    void close() {}
    int getRatingPrize() const { return 0; }
};

/// What a game does for the drop-in flow.
class IVintrelBehavior {
public:
    virtual ~IVintrelBehavior() = default;

    /// Whether the game takes the player's input.
    virtual void setGameHasControl(bool hasControl) = 0;
    virtual void setConnectingAnimation(bool isActive) = 0;
    /// Shows a box, and later calls `callback` on `listener` with the chosen button's index as an `int`.
    virtual void popupMessage(const std::string& message, const std::vector<std::string>& buttons,
                              const Listener& listener, const std::string& callback) = 0;
    /// The saved game as it is after a login.
    virtual void onSynchroDataWithServer(const std::string& serverData) = 0;
    virtual void onCheckVersionEnd() = 0;
    virtual void onAssetBundleDownloading(float progress) = 0;
    virtual void onAssetBundleDownloadEnd() = 0;
    virtual void customizeMissionWall(VintrelMissionWall& missionWall) = 0;
    virtual void gainMissionReward(int prize) = 0;
    virtual void buyDiamond(const Listener& listener, const std::string& onBuySuccess,
                            const std::string& onBuyFailed) = 0;
    virtual void onMissionWallEnd() = 0;
};

}  // namespace vintrel
