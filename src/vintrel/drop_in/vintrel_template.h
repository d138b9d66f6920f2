#pragma once

#include <string>
#include <vector>

#include "vintrel/drop_in/vintrel_behavior.h"

namespace vintrel {

class Vintrel;

/// A ready-made start-up flow for a game that has none of its own. The first one in a scene initialises
/// the client and stays for the whole run; "prefabs/VintrelTemplate" has it with its texts.
///
/// The behaviour given last gets every later call, and must outlive the flows that are under way.
class VintrelTemplate final : public engine::Component {
public:
    /// The key is a secret of the configuration, so no scene file holds it.
    explicit VintrelTemplate(std::string projectHashKey);

    /// Null while no scene has held one.
    static VintrelTemplate* Instance(engine::Engine& engine);

    /// Checks the version, registers and signs in.
    void ActivateCheckVersion(IVintrelBehavior& behavior);
    /// Asks the player before it downloads; the game goes on when the list cannot be had.
    void ActivateDownloadAssetBundle(IVintrelBehavior& behavior);
    void ActivateMissionWall(IVintrelBehavior& behavior);
    /// Opens the store page, and rewards the player two seconds later.
    void ActivateRating(IVintrelBehavior& behavior);

    /// The text of that row of the message table; the index itself when there is none.
    std::string getMessage(const std::string& index) const;

    void Declare(engine::Fields& fields) override;

private:
    static VintrelTemplate* Find(engine::Engine& engine);

    void Awake() override;
    void InitializeClient() const;
    void Adopt(IVintrelBehavior& behavior);

    // Each exposes the replies through which one flow goes on.
    void ExposeLogin();
    void ExposeDownload();
    void ExposeLogout();
    void ExposeErrors();

    void checkVersion() const;
    void onCheckVersionSuccess() const;
    void login() const;
    void onRateReward();
    void onErrorCodeHandle(int code) const;
    void onErrorDelete() const;
    void onErrorQuit() const;

    void Connect() const;
    void Ask(const std::string& message, std::vector<std::string> buttonKeys, const std::string& reply) const;
    void CreateMissionWall();
    Vintrel& Client() const;

    std::string serverUrlOrAppKey_ = "ozt_tw";
    bool useFullUrl_ = false;
    std::string projectHashKey_;
    bool devHasNetwork_ = true;
    std::string devVersion_ = "1.0.0";
    /// While these two are empty the client keeps its own.
    std::string devGameID_;
    std::string devGameName_;
    bool devInstalledApp_ = false;

    bool isInstance_ = false;
    IVintrelBehavior* gameBehavior_ = nullptr;
    engine::Handle<VintrelMissionWall> missionWall_;
};

/// Lets scene files name the template, the mission wall and the table loader. The key must outlive the
/// scenes.
void RegisterDropInComponents(engine::Engine& engine, const std::string& projectHashKey);

}  // namespace vintrel
