/*
 * Prepares the backend client as soon as its object wakes. The constructor takes the client's own
 * game id and user name as defaults, `Declare` lets the scene replace them, and `Awake` writes the
 * outcome back to the client before initializing it with the keys. The object is then kept across
 * scene loads.
 */
#include "game/flow/vintrel_init.h"

#include "engine/scene/world.h"
#include "engine/storage/settings.h"
#include "game/hub/game_manager.h"
#include "vintrel/vintrel.h"

namespace game {
namespace {

/// The stored language if it is one of ours, else the one nearest to the device's.
std::string ChooseLanguage(engine::Engine& engine) {
    std::string stored = engine.GetSettings().GetString(kLanguageKey);
    if (stored == kEnglish || stored == kChinese) return stored;
    // Any device language that begins with "zh", such as "zh-TW" or "zh-CN", gives Chinese, and
    // all others English.
    return engine.SystemLanguage().starts_with("zh") ? kChinese : kEnglish;
}

}  // namespace

VintrelInit::VintrelInit(GameManager& hub)
    : GameComponent(hub), devGameID_(hub.Backend().DEV_GAME_ID), devGameName_(hub.Backend().DEV_USER_NAME) {}

void VintrelInit::Declare(engine::Fields& fields) {
    fields.Add("devHasNetwork", devHasNetwork_);
    fields.Add("devVersion", devVersion_);
    fields.Add("devGameID", devGameID_);
    fields.Add("devGameName", devGameName_);
    fields.Add("devInstalledApp", devInstalledApp_);
}

void VintrelInit::Awake() {
    vintrel::Vintrel& backend = hub_.Backend();
    backend.DEV_HAS_NETWORK = devHasNetwork_;
    backend.DEV_APP_VERSION = devVersion_;
    backend.DEV_GAME_ID = devGameID_;
    backend.DEV_USER_NAME = devGameName_;
    backend.DEV_INSTALLED_APP = devInstalledApp_;
    backend.SetDevDebug(false);

    // `SetLanguage` also passes the choice to the backend, which therefore has it before it is
    // initialized below.
    hub_.SetLanguage(ChooseLanguage(GetEngine()));
    hub_.firstBootUp = GetEngine().GetSettings().GetBool("FirstBootUp", true);

    backend.InitializeWithAppKey(hub_.Config().appKey, hub_.Config().projectHashKey);
    backend.InitOfferWall();
    GetEngine().GetWorld().KeepAcrossLoads(GetObject());
}

}  // namespace game
