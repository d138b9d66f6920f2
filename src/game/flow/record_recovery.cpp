#include "game/flow/record_recovery.h"

#include "engine/storage/files.h"
#include "engine/storage/settings.h"
#include "game/hub/game_manager.h"
#include "record/save_text.h"
#include "vintrel/vintrel.h"

namespace game {
namespace {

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

std::string WantedKey(GameManager& hub) {
    return hub.Backend().BackendKey(kServerGameWantedKey);
}

/// Takes the server's copy of the game in place of the new one begun on the device, unless that has
/// played more games since; a tie goes to the server's, which may hold more than games. `gameData` is
/// empty when the server holds none.
void WeighServerGame(GameManager& hub, const std::string& gameData, int version) {
    vintrel::Vintrel& backend = hub.Backend();
    const auto server = Played(gameData);
    const auto local = Played(backend.GetGameData());
    if (server && (!local || *server >= *local)) {
        // Without a copy the new game would be lost, so the weighing waits for a later start.
        if (!backend.KeepCopyOfRecord()) return;
        backend.SaveGameData(gameData);
        backend.SetGameDataVersion(version);
        hub.gameFromServer = true;
    }
    hub.GetEngine().GetSettings().DeleteKey(WantedKey(hub));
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

}  // namespace

bool SettleUnreadableGame(GameManager& hub, bool readable, const std::string& text) {
    vintrel::Vintrel& backend = hub.Backend();
    engine::Settings& settings = hub.GetEngine().GetSettings();
    if (!readable && !hub.serverGameAsked) {
        if (!KeepUnreadable(hub, text)) return false;
        hub.gameKeptAside = true;
        settings.SetBool(WantedKey(hub), true);
    }
    if (!settings.GetBool(WantedKey(hub)) || hub.serverGameAsked || !backend.HasNetwork()) return true;
    // An account that the backend lost, or one that no platform user is bound to, has no copy there
    // that could be asked for.
    if (backend.AccountLost() || !backend.IsBindingLoginID()) {
        WeighServerGame(hub, "", 0);
        return true;
    }
    AskServerGame(hub);
    return false;
}

void TellOfDamage(GameManager& hub, bool hasGame) {
    const GameConfig& found = hub.Config();
    const bool keptAside =
        hub.gameKeptAside || hub.Backend().RecordSetAside() || hub.GetEngine().GetSettings().SetAsideFile();
    const bool lost = found.settingsLost || found.identityLost;
    if (hasGame && (keptAside || lost || hub.gameFromServer))
        hub.messages.Notify(hub.texts.Message("TEXT_ERROR_SAVERESTORED"));
    else if (keptAside)
        hub.messages.Notify(hub.texts.Message("TEXT_ERROR_SAVEUNREADABLE"));
    else if (lost)
        hub.messages.Notify(hub.texts.Message("TEXT_ERROR_SAVELOST"));
    if (found.serverSetAside) hub.messages.Notify(hub.texts.Message("TEXT_ERROR_SERVERDAMAGED"));
}

void RefillBackend(GameManager& hub) {
    hub.SaveGame();
    hub.Backend().UploadUserName(hub.gameSave.PlayerName, hub.gameManager_Obj, "OnPlatformNameTaken", "");
}

}  // namespace game
