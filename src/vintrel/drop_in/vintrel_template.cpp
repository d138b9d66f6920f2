#include "vintrel/drop_in/vintrel_template.h"

#include <algorithm>
#include <utility>

#include "engine/engine.h"
#include "engine/scene/component_types.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "vintrel/tables/vintrel_xml_loader.h"
#include "vintrel/vintrel.h"

namespace vintrel {
namespace {

constexpr char TABLE_KEY[] = "VintrelMessage";
constexpr char KEY_ZH_TW[] = "zh_tw";
constexpr float kSecondsToRate = 2;
/// The first button: Yes, or Retry.
constexpr int kAgreed = 0;

struct ErrorBox {
    int code;
    const char* textKey;
    const char* reply;
};

constexpr ErrorBox kErrorBoxes[] = {
    {ERROR_CODE_ID_CHANGED, "ERROR_ID", "onErrorID"},
    {ERROR_CODE_IRREGULAR, "ERROR_IRREGULAR", "onErrorQuit"},
    {ERROR_CODE_ACCESS_FAILED, "ERROR_CONNECTING", "onErrorQuit"},
    {ERROR_CODE_ACCOUNT_FAILED, "ERROR_ACCOUNT", "onErrorAccount"},
    {ERROR_CODE_OLDER_VERSION, "ERROR_OLD_VERSION", "onErrorVersion"},
    {ERROR_CODE_TIME_OUT, "ERROR_TIME_OUT", "onErrorQuit"},
};
constexpr ErrorBox kOtherError{0, "", "onErrorQuit"};

std::vector<std::string> YesOrNo() {
    return {"BUTTON_YES", "BUTTON_NO"};
}

}  // namespace

void RegisterDropInComponents(engine::Engine& engine, const std::string& projectHashKey) {
    engine::ComponentTypes& types = engine.GetComponentTypes();
    types.Register<VintrelMissionWall>("VintrelMissionWall");
    types.Register<VintrelTemplate>("VintrelTemplate", projectHashKey);
    types.Register<VintrelXMLLoader>("VintrelXMLLoader");
}

VintrelTemplate::VintrelTemplate(std::string projectHashKey) : projectHashKey_(std::move(projectHashKey)) {}

VintrelTemplate* VintrelTemplate::Instance(engine::Engine& engine) {
    VintrelTemplate* instance = Find(engine);
    if (const Vintrel& client = Vintrel::Instance(engine); !instance && client.DEV_DEBUG()) {
        client.DebugLog("VintrelTemplate must be placed in the scene and created first");
    }
    return instance;
}

VintrelTemplate* VintrelTemplate::Find(engine::Engine& engine) {
    for (const engine::Object* root : engine.GetWorld().Roots()) {
        if (auto* found = root->Get<VintrelTemplate>(); found && found->isInstance_) return found;
    }
    return nullptr;
}

void VintrelTemplate::Declare(engine::Fields& fields) {
    fields.Add("serverUrlOrAppKey", serverUrlOrAppKey_);
    fields.Add("useFullUrl", useFullUrl_);
    fields.Add("devHasNetwork", devHasNetwork_);
    fields.Add("devVersion", devVersion_);
    fields.Add("devGameID", devGameID_);
    fields.Add("devGameName", devGameName_);
    fields.Add("devInstalledApp", devInstalledApp_);
}

void VintrelTemplate::Awake() {
    engine::World& world = GetEngine().GetWorld();
    if (Find(GetEngine())) return world.Destroy(GetObject());
    isInstance_ = true;
    world.KeepAcrossLoads(GetObject());
    InitializeClient();
}

// Every reply needs a behaviour, so none can be called before the first is given.
void VintrelTemplate::Adopt(IVintrelBehavior& behavior) {
    if (std::exchange(gameBehavior_, &behavior)) return;
    ExposeLogin();
    ExposeDownload();
    ExposeLogout();
    ExposeErrors();
    Expose("onRateReward", [this] { onRateReward(); });
}

void VintrelTemplate::InitializeClient() const {
    engine::Log& log = GetEngine().GetLog();
    if (serverUrlOrAppKey_.empty()) log.Error("You need input server url or app key.");
    if (projectHashKey_.empty())
        log.Error("You need input project hash key, please get it with project administrator.");

    Vintrel& client = Client();
    client.DEV_HAS_NETWORK = devHasNetwork_;
    client.DEV_APP_VERSION = devVersion_;
    if (!devGameID_.empty()) client.DEV_GAME_ID = devGameID_;
    if (!devGameName_.empty()) client.DEV_USER_NAME = devGameName_;
    client.DEV_INSTALLED_APP = devInstalledApp_;
    useFullUrl_ ? client.InitializeWithUrl(serverUrlOrAppKey_, projectHashKey_)
                : client.InitializeWithAppKey(serverUrlOrAppKey_, projectHashKey_);
}

void VintrelTemplate::ActivateCheckVersion(IVintrelBehavior& behavior) {
    Adopt(behavior);
    Connect();
    checkVersion();
}

void VintrelTemplate::checkVersion() const {
    Client().CheckVersion(GetObject(), "onCheckVersionSuccess", "onCheckVersionFailed");
}

void VintrelTemplate::ExposeLogin() {
    Expose("onCheckVersionSuccess", [this] { onCheckVersionSuccess(); });
    Expose("onLoginAndBindSuccess", [this] {
        gameBehavior_->onSynchroDataWithServer(Client().GetGameData());
        gameBehavior_->setConnectingAnimation(false);
        gameBehavior_->setGameHasControl(true);
        gameBehavior_->onCheckVersionEnd();
    });
}

void VintrelTemplate::onCheckVersionSuccess() const {
    Vintrel& client = Client();
    gameBehavior_->setConnectingAnimation(false);
    if (client.HasNetwork() && !client.IsBindingLoginID()) return login();
    client.LoginPlatformOnBackground();
    gameBehavior_->setGameHasControl(true);
    gameBehavior_->onCheckVersionEnd();
}

void VintrelTemplate::login() const {
    gameBehavior_->setConnectingAnimation(true);
    Client().LoginAndBindID(GetObject(), "onLoginAndBindSuccess", "onLoginAndBindFailed");
}

void VintrelTemplate::ActivateDownloadAssetBundle(IVintrelBehavior& behavior) {
    Adopt(behavior);
    Connect();
    Client().CheckAssetBundleNeedDownloadOrUpdate(GetObject(), "onAssetBundleVersionCheckSuccess",
                                                  "onAssetBundleVersionCheckFailed");
}

void VintrelTemplate::ExposeDownload() {
    const auto finish = [this] {
        gameBehavior_->setConnectingAnimation(false);
        gameBehavior_->onAssetBundleDownloadEnd();
        gameBehavior_->setGameHasControl(true);
    };
    Expose<bool>("onAssetBundleVersionCheckSuccess", [this, finish](bool isNeedDownload) {
        if (!isNeedDownload) return finish();
        gameBehavior_->setConnectingAnimation(false);
        Ask(getMessage(Client().HasAnyAssetBundle() ? "INFO_DOWNLOAD_UPDATE" : "INFO_DOWNLOAD"), YesOrNo(),
            "onAssetBundleDownloadCheck");
    });
    Expose<int>("onAssetBundleDownloadCheck", [this](int selection) {
        if (selection != kAgreed) return onErrorQuit();
        Client().LoadAssetBundleToDisk(GetObject(), "onAssetBundleDownloadSuccess",
                                       "onAssetBundleDownloadFailed", "onAssetBundleDownloadUpdate");
    });
    Expose<float>("onAssetBundleDownloadUpdate",
                  [this](float progress) { gameBehavior_->onAssetBundleDownloading(progress); });
    Expose("onAssetBundleDownloadSuccess", finish);
    Expose("onAssetBundleVersionCheckFailed", finish);
}

void VintrelTemplate::ActivateMissionWall(IVintrelBehavior& behavior) {
    Adopt(behavior);
    behavior.setGameHasControl(false);
    if (!missionWall_) CreateMissionWall();
    behavior.customizeMissionWall(*missionWall_);
}

void VintrelTemplate::ActivateRating(IVintrelBehavior& behavior) {
    Adopt(behavior);
    Client().OpenAppURL();
    Invoke("onRateReward", kSecondsToRate);
}

void VintrelTemplate::onRateReward() {
    if (!missionWall_) {
        CreateMissionWall();
        missionWall_->GetObject().SetActive(false);
    }
    gameBehavior_->customizeMissionWall(*missionWall_);
    gameBehavior_->gainMissionReward(missionWall_->getRatingPrize());
    Client().RatingApp();
    Client().UploadGameData();
}

void VintrelTemplate::ExposeLogout() {
    const auto finish = [this](bool unbind) {
        if (unbind) Client().LogoutAndUnbind();
        gameBehavior_->setGameHasControl(true);
    };
    Expose("logout", [this] {
        gameBehavior_->setGameHasControl(false);
        Ask(getMessage("INFO_LOGOUT"), YesOrNo(), "onLogoutDoubleCheck");
    });
    Expose<int>("onLogoutDoubleCheck", [this, finish](int selection) {
        if (selection != kAgreed) return finish(false);
        gameBehavior_->setConnectingAnimation(true);
        Client().UploadGameData(GetObject(), "onUploadSuccess", "onUploadFailed");
    });
    Expose("onUploadSuccess", [this, finish] {
        gameBehavior_->setConnectingAnimation(false);
        finish(true);
    });
    Expose("onUploadFailed", [this] {
        gameBehavior_->setConnectingAnimation(false);
        Ask(getMessage("INFO_UPLOAD_FAILED"), YesOrNo(), "onDoubleCheckAgain");
    });
    Expose<int>("onDoubleCheckAgain", [finish](int selection) { finish(selection == kAgreed); });
}

void VintrelTemplate::ExposeErrors() {
    for (const char* failure :
         {"onCheckVersionFailed", "onLoginAndBindFailed", "onAssetBundleDownloadFailed"}) {
        Expose<int>(failure, [this](int code) { onErrorCodeHandle(code); });
    }
    Expose("onErrorQuit", [this] { onErrorQuit(); });
    Expose("onErrorVersion", [this] {
        Client().OpenAppURL();
        onErrorQuit();
    });
    Expose<int>("onErrorNetwork",
                [this](int selection) { selection == kAgreed ? checkVersion() : onErrorQuit(); });
    Expose("onErrorAccount", [this] { onErrorDelete(); });
    Expose("onErrorID", [this] {
        Client().UploadGameData();
        onErrorDelete();
    });
}

void VintrelTemplate::onErrorCodeHandle(int code) const {
    gameBehavior_->setConnectingAnimation(false);
    if (code == ERROR_CODE_NETWORK_NOT_REACHABLE) {
        return Ask(getMessage("ERROR_NO_NETWORK"), {"BUTTON_RETRY", "BUTTON_CLOSE"}, "onErrorNetwork");
    }
    const auto known = std::ranges::find(kErrorBoxes, code, &ErrorBox::code);
    const ErrorBox& box = known == std::end(kErrorBoxes) ? kOtherError : *known;
    Ask(Replaced(getMessage(box.textKey), "[error]", Client().GetServerErrorCode()), {"BUTTON_CONFIRM"},
        box.reply);
}

void VintrelTemplate::onErrorDelete() const {
    Client().LogoutAndUnbind();
    checkVersion();
}

void VintrelTemplate::onErrorQuit() const {
    if (Client().DEV_DEBUG()) Client().DebugLog("The start-up flow ends the game");
    GetEngine().RequestQuit();
}

std::string VintrelTemplate::getMessage(const std::string& index) const try {
    return XmlDataBase::DB(GetEngine()).GetValue(TABLE_KEY, index, KEY_ZH_TW);
} catch (const TableError& error) {
    GetEngine().GetLog().Error(std::string(TABLE_KEY) + ": " + error.what());
    return index;
}

void VintrelTemplate::Connect() const {
    gameBehavior_->setGameHasControl(false);
    gameBehavior_->setConnectingAnimation(true);
}

void VintrelTemplate::Ask(const std::string& message, std::vector<std::string> buttonKeys,
                          const std::string& reply) const {
    for (std::string& label : buttonKeys) label = getMessage(label);
    gameBehavior_->popupMessage(message, buttonKeys, GetObject(), reply);
}

void VintrelTemplate::CreateMissionWall() {
    missionWall_ = GetEngine().GetScenes().Instantiate("prefabs/MissionWall").Require<VintrelMissionWall>();
}

Vintrel& VintrelTemplate::Client() const {
    return Vintrel::Instance(GetEngine());
}

}  // namespace vintrel
