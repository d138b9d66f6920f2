/*
 * Takes the game from its start to the menu as a chain of states. StepBootRoad does the work of
 * the current state, and either that work or a later answer sets the next one. While the login is
 * under way the state is WaitingForCallBack, in which a step does nothing until OnLoginSuccess
 * moves it on. LoadRecord fills the save that the steps for the name, the history and the avatar
 * frame then use, so it must come before them.
 */
#include "game/flow/boot_road.h"

#include <utf8cpp/utf8.h>

#include "engine/storage/settings.h"
#include "game/flow/held_name.h"
#include "game/flow/left_over_grants.h"
#include "game/flow/record_recovery.h"
#include "game/flow/version_control.h"
#include "game/hub/avatars.h"
#include "game/hub/game_manager.h"
#include "game/hub/progress.h"
#include "game/hub/screens.h"
#include "game/hub/wallet.h"
#include "record/save_text.h"
#include "vintrel/vintrel.h"
#include "vintrel/vintrel_gamble.h"

namespace game {
namespace {

constexpr size_t kLongestName = 15;

void LogIn(GameManager& hub) {
    hub.canTouch = false;
    // Set before the login is asked for, because OnLoginSuccess ignores an answer that finds any
    // other state.
    hub.sceneState = State::WaitingForCallBack;
    hub.LoadingAnimation(true);
    hub.Gamble().Login({&hub, hub.gameManager_Obj, "OnLoginSuccess"});
}

void LoadRecord(GameManager& hub) {
    vintrel::Vintrel& backend = hub.Backend();
    const std::string text = backend.GetGameData();
    std::optional<record::GameSave> save = record::DecodeSave(text);
    // On false the record in the hub is left alone and this step does not move on to the treasure.
    if (!WeighTheCopies(hub, save.has_value(), text)) return;

    TellOfDamage(hub, save && text != vintrel::FileData{}.gameData);
    hub.gameSave = std::move(save).value_or(record::GameSave{});
    hub.recordLoaded = true;
    hub.grants.Load();
    // A backend that lost this game gets it back at once, unless this is a new game in place of one
    // that the backend may still hold; and one whose copy is older, as after a failed upload, gets the
    // newer one at once too.
    if (backend.MustRefillBackend() && !hub.gameSave.IsFirstTime) {
        RefillBackend(hub);
    } else if (hub.deviceGameNewer) {
        hub.SaveGame();
    }
    hub.sceneState = State::QueryTreasure;
}

void QueryTreasure(GameManager& hub) {
    if (!hub.Backend().HasNetwork()) {
        // With no network there is no answer to wait for, so the chain goes straight on.
        hub.sceneState = State::GettingName;
        return;
    }
    hub.sceneState = State::WaitingForCallBack;
    QueryChests(hub, hub.AnswerTo("Treasure"));
}

/// As many whole characters as fit the bytes that a name may have.
std::string Shorten(const std::string& name) {
    // Invalid bytes are replaced before the cut, so the only ones left after it belong to a
    // character that the cut split. Fourteen ASCII letters and a two-byte one make 16 bytes; the
    // cut leaves half of the last, which is then erased, and 14 remain.
    std::string cut = utf8::replace_invalid(name).substr(0, kLongestName);
    cut.erase(utf8::find_invalid(cut.begin(), cut.end()), cut.end());
    return cut;
}

/// On the first start the player takes the platform's name, once the server has taken it too; meanwhile,
/// and if it refuses, the server's. Later starts take whatever name the server holds.
void GetName(GameManager& hub) {
    vintrel::Vintrel& backend = hub.Backend();
    record::GameSave& save = hub.gameSave;
    if (!save.IsFirstTime) {
        if (backend.HasNetwork()) TakeHeldName(hub);
        return;
    }

    // The save gets a usable name at once, so the start need not wait for the upload below, whose
    // answer arrives in OnPlatformNameTaken.
    save.PlayerName = backend.GetUserName().value_or("");
    if (save.PlayerName.empty()) save.PlayerName = record::kDefaultName;
    const auto user = backend.GetPlatformUser();
    if (backend.HasNetwork() && user && !user->name.empty())
        backend.UploadUserName(Shorten(user->name), hub.gameManager_Obj, "OnPlatformNameTaken", "");
    // Cleared before the save is stored, so that the next start takes the branch for later starts.
    save.IsFirstTime = false;
    hub.SaveGame();
}

void LoadProfile(GameManager& hub) {
    const auto user = hub.Backend().GetPlatformUser();
    // When the network, the user or the image is lacking, selfTexture stays as it was and is shown
    // like that.
    if (hub.Backend().HasNetwork() && user && user->image) hub.selfTexture = MakePhoto(user->image->Pixels());
    if (hub.profileSprite) ShowPhoto(*hub.profileSprite, hub.selfTexture);
}

void LoadHistory(GameManager& hub) {
    hub.historyData = record::ReadHistory(hub.gameSave);
}

void LoadAvatarFrame(GameManager& hub) {
    if (hub.profileSprite) ChangeAvatarFrame(*hub.profileSprite, hub.gameSave.CurrentAvatarFrame);
}

void FinalSetUp(GameManager& hub) {
    hub.currentLevel = 1;
}

void QueryPrices(GameManager& hub) {
    hub.store.QueryPrices();
}

void EnterMenu(GameManager& hub) {
    CurrencyUpdate(hub);
    WinRateUpdate(hub);
    // Leaving the Init scene also shuts out late login answers, which OnLoginSuccess accepts only
    // there.
    hub.currentScene = hub.destinationScene = CurrentScene::Menu;
    hub.bootupComplete = true;
}

}  // namespace

void StepBootRoad(GameManager& hub) {
    const auto step = [&hub](void (*work)(GameManager&), State next) {
        // The next state is set before the work runs, so whatever the work calls finds the chain
        // already moved on. The first three steps do without this helper because they choose their
        // next state themselves.
        hub.sceneState = next;
        work(hub);
    };
    switch (hub.sceneState) {
        case State::Initialization: return LogIn(hub);
        case State::LoadingSave: return LoadRecord(hub);
        case State::QueryTreasure: return QueryTreasure(hub);
        case State::GettingName: return step(GetName, State::LoadingProfile);
        case State::LoadingProfile: return step(LoadProfile, State::LoadingHistory);
        case State::LoadingHistory: return step(LoadHistory, State::LoadingAvatarFrames);
        case State::LoadingAvatarFrames: return step(LoadAvatarFrame, State::FinalSetUp);
        case State::FinalSetUp: return step(FinalSetUp, State::QueryIAB);
        case State::QueryIAB: return step(QueryPrices, State::VersionCheck);
        case State::EnteringMenu: return step(EnterMenu, State::Reset);
        default: return;
    }
}

void OnPlatformNameTaken(GameManager& hub) {
    TakeHeldName(hub);
    // The answer can come before there is a menu to update.
    if (hub.screens.menu) hub.screens.menu->UpdateText();
}

void OnLoginSuccess(GameManager& hub, bool success) {
    // A repeated or late answer must not throw the chain back to an earlier state.
    if (!hub.IsAt(CurrentScene::Init, State::WaitingForCallBack)) return;

    // After a failure the next step logs in again.
    hub.sceneState = success ? State::LoadingSave : State::Initialization;
    // The exchange lets the setting be written at the first success only; a failed login leaves
    // the flag alone.
    if (success && std::exchange(hub.firstBootUp, false))
        hub.GetEngine().GetSettings().SetBool("FirstBootUp", false);
}

}  // namespace game
