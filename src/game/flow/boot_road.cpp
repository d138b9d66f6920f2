#include "game/flow/boot_road.h"

#include <utf8cpp/utf8.h>

#include "engine/storage/files.h"
#include "engine/storage/settings.h"
#include "game/flow/held_name.h"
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
    hub.sceneState = State::WaitingForCallBack;
    hub.LoadingAnimation(true);
    hub.Gamble().Login({&hub, hub.gameManager_Obj, "OnLoginSuccess"});
}

/// Keeps a text that cannot be read as a game. When even that fails, going on would overwrite the only
/// copy, so the player may try again or leave.
bool KeepUnreadable(GameManager& hub, const std::string& text) {
    engine::Engine& engine = hub.GetEngine();
    if (engine::WriteFile(engine::UnusedPath(engine.GetFolders().data / "unreadable-save.txt"), text))
        return true;
    hub.messages.Interrupt(
        {.text = hub.texts.Message("TEXT_ERROR_SAVEFAILED"), .buttons = {BTN_TEXT_CLOSE, "Retry"}},
        [&engine](Answer answer) {
            if (answer == Answer::No) engine.RequestQuit();
        });
    return false;
}

/// Games played, the measure of progress; none for a text that is no game.
std::optional<int> Played(const std::string& text) {
    const auto save = record::DecodeSave(text);
    return save ? std::optional(save->Achievement_Played) : std::nullopt;
}

/// Takes the server's copy of the game when the device has none or has played fewer games since.
void WeighServerGame(GameManager& hub, const std::string& gameData, int version) {
    vintrel::Vintrel& backend = hub.Backend();
    const auto server = Played(gameData);
    const auto local = Played(backend.GetGameData());
    if (server && (!local || *server > *local)) {
        backend.KeepCopyOfRecord();
        backend.SaveGameData(gameData);
        backend.SetGameDataVersion(version);
        hub.gameFromServer = true;
    }
    hub.GetEngine().GetSettings().DeleteKey(kServerGameWantedKey);
}

/// Asks for the server's copy of the game, and reads the record again once it has been weighed.
void AskServerGame(GameManager& hub) {
    hub.serverGameAsked = true;
    hub.sceneState = State::WaitingForCallBack;
    const auto readAgain = [&hub] {
        if (hub.IsAt(CurrentScene::Init, State::WaitingForCallBack)) hub.sceneState = State::LoadingSave;
    };
    hub.Backend().FetchServerGame(
        [&hub, readAgain](const std::string& gameData, int version) {
            WeighServerGame(hub, gameData, version);
            readAgain();
        },
        [readAgain](vintrel::ErrorCode) { readAgain(); });
}

/// Tells the player of what the start found damaged or lost, and how it was made good.
void TellOfDamage(GameManager& hub, bool hasGame) {
    const GameConfig& found = hub.Config();
    const bool lostHere = hub.gameKeptAside || hub.gameFromServer || found.settingsLost ||
                          hub.GetEngine().GetSettings().SetAsideFile();
    if (lostHere)
        hub.messages.Notify(
            hub.texts.Message(hasGame ? "TEXT_ERROR_SAVERESTORED" : "TEXT_ERROR_SAVEUNREADABLE"));
    if (found.serverSetAside) hub.messages.Notify(hub.texts.Message("TEXT_ERROR_SERVERDAMAGED"));
}

/// Gives a backend that has lost this game the game and the player's name again, before the name of the
/// account that it has just made takes the player's place.
void RefillBackend(GameManager& hub) {
    hub.SaveGame();
    hub.Backend().UploadUserName(hub.gameSave.PlayerName, hub.gameManager_Obj, "OnPlatformNameTaken", "");
}

void LoadRecord(GameManager& hub) {
    vintrel::Vintrel& backend = hub.Backend();
    engine::Settings& settings = hub.GetEngine().GetSettings();
    const std::string text = backend.GetGameData();
    std::optional<record::GameSave> save = record::DecodeSave(text);

    if (!save && !hub.serverGameAsked) {
        if (!KeepUnreadable(hub, text)) return;
        hub.gameKeptAside = true;
        settings.SetBool(kServerGameWantedKey, true);
    }
    if (settings.GetBool(kServerGameWantedKey) && !hub.serverGameAsked && backend.HasNetwork() &&
        backend.IsBindingLoginID())
        return AskServerGame(hub);

    TellOfDamage(hub, save && text != vintrel::FileData{}.gameData);
    hub.gameSave = std::move(save).value_or(record::GameSave{});
    hub.recordLoaded = true;
    hub.grants.Load();
    // A backend that lost this game gets it back at once, unless this is a new game in place of one
    // that the backend may still hold.
    if (backend.MustRefillBackend() && !hub.gameSave.IsFirstTime) RefillBackend(hub);
    hub.sceneState = State::QueryTreasure;
}

void QueryTreasure(GameManager& hub) {
    if (!hub.Backend().HasNetwork()) {
        hub.sceneState = State::GettingName;
        return;
    }
    hub.sceneState = State::WaitingForCallBack;
    hub.Gamble().QueryGambleTreasure(hub.AnswerTo("Treasure"));
}

/// As many whole characters as fit the bytes that a name may have.
std::string Shorten(const std::string& name) {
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

    save.PlayerName = backend.GetUserName().value_or("");
    if (save.PlayerName.empty()) save.PlayerName = record::kDefaultName;
    const auto user = backend.GetPlatformUser();
    if (backend.HasNetwork() && user && !user->name.empty())
        backend.UploadUserName(Shorten(user->name), hub.gameManager_Obj, "OnPlatformNameTaken", "");
    save.IsFirstTime = false;
    hub.SaveGame();
}

void LoadProfile(GameManager& hub) {
    const auto user = hub.Backend().GetPlatformUser();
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
    hub.currentScene = hub.destinationScene = CurrentScene::Menu;
    hub.bootupComplete = true;
}

}  // namespace

void StepBootRoad(GameManager& hub) {
    const auto step = [&hub](void (*work)(GameManager&), State next) {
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
    if (hub.screens.menu) hub.screens.menu->UpdateText();
}

void OnLoginSuccess(GameManager& hub, bool success) {
    if (!hub.IsAt(CurrentScene::Init, State::WaitingForCallBack)) return;

    hub.sceneState = success ? State::LoadingSave : State::Initialization;
    if (success && std::exchange(hub.firstBootUp, false))
        hub.GetEngine().GetSettings().SetBool("FirstBootUp", false);
}

}  // namespace game
