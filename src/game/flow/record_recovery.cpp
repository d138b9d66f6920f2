#include "game/flow/record_recovery.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>

#include "engine/storage/files.h"
#include "engine/storage/settings.h"
#include "game/flow/owed_copy_boxes.h"
#include "game/hub/game_manager.h"
#include "protocol/json_text.h"
#include "record/history.h"
#include "record/save_text.h"
#include "vintrel/storage/copy_weighing.h"
#include "vintrel/vintrel.h"

namespace game {
namespace {

// A start may end before the player has answered the box that tells of a copy kept aside, though the copy
// is kept and the record replaced or uploaded. These settings, one of each for every backend, keep the box
// owed until it has been answered: the device's list names the text of each copy's box (see
// owed_copy_boxes.h), and the single setting before it one box alone; the server's tells that its copy
// holds games that the device's lacks.
constexpr const char* kDeviceCopiesUntoldKey = "DeviceCopiesUntold";
constexpr const char* kDeviceCopyUntoldKey = "DeviceCopyUntold";
constexpr const char* kServerCopyUntoldKey = "ServerCopyUntold";
constexpr const char* kOlderKept = "TEXT_ERROR_SAVEOLDER";
constexpr const char* kApartKept = "TEXT_ERROR_SAVEAPART";
constexpr std::array kDeviceCopyBoxes = {kOlderKept, kApartKept};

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

/// Games played, the measure of progress; none for a text that holds no game.
std::optional<int> Played(const std::string& text) {
    if (text.empty() || text == vintrel::FileData{}.gameData) return std::nullopt;
    const auto save = record::DecodeSave(text);
    return save ? std::optional(save->Achievement_Played) : std::nullopt;
}

std::string WantedKey(GameManager& hub) {
    return hub.Backend().BackendKey(kServerGameWantedKey);
}

/// Whether the game in the text `kept` holds games that the one in `other` lacks.
bool HoldsGamesNotIn(const std::string& kept, const std::string& other) {
    if (!Played(kept)) return false;
    const auto keptGame = record::DecodeSave(kept);
    const auto otherGame = Played(other) ? record::DecodeSave(other) : std::nullopt;
    return otherGame ? record::HoldsGamesNotIn(*keptGame, *otherGame) : keptGame->Achievement_Played > 0;
}

OwedBoxKeys DeviceBoxKeys(const vintrel::Vintrel& backend) {
    return {.list = backend.BackendKey(kDeviceCopiesUntoldKey),
            .single = backend.BackendKey(kDeviceCopyUntoldKey)};
}

/// Shows the box, and keeps it owed under `key` until the player has answered it.
void TellUntilAnswered(GameManager& hub, const std::string& key, const char* text) {
    hub.messages.Interrupt({.text = hub.texts.Message(text)},
                           [&hub, key](Answer) { hub.GetEngine().GetSettings().DeleteKey(key); });
}

/// Keeps the device's record aside before the server's copy takes its place, and gives the file that
/// holds it; or tells the player of a disk that has no room for it.
std::optional<std::filesystem::path> KeepDeviceCopy(GameManager& hub) {
    auto kept = hub.Backend().KeepCopyOfRecord();
    if (!kept) hub.messages.Notify(hub.texts.Message("TEXT_ERROR_SAVEFAILED"));
    return kept;
}

enum class ServerCopy {
    /// It could not be kept: then nothing may be uploaded, and the player has been told that the disk failed.
    Failed,
    /// It holds the device's game, or was kept with nothing to tell.
    Kept,
    /// It was kept, and its box is owed from now on.
    KeptToTell,
};

/// Keeps aside a server copy that the device's is about to be uploaded over, unless it holds the same
/// game, and owes the player a box when `tell` and it holds games that the device's lacks.
ServerCopy KeepLosingServerCopy(GameManager& hub, const vintrel::FileData& server, bool tell = true) {
    vintrel::Vintrel& backend = hub.Backend();
    const std::string local = backend.GetGameData();
    // Texts of one game may differ in form alone, as in the order of their keys.
    if (!Played(server.gameData) || protocol::ParseJson(server.gameData) == protocol::ParseJson(local))
        return ServerCopy::Kept;
    if (!backend.KeepServerCopy(server)) {
        hub.messages.Notify(hub.texts.Message("TEXT_ERROR_SAVEFAILED"));
        return ServerCopy::Failed;
    }
    engine::Settings& settings = hub.GetEngine().GetSettings();
    const std::string untold = backend.BackendKey(kServerCopyUntoldKey);
    if (!tell || !HoldsGamesNotIn(server.gameData, local) || settings.GetBool(untold))
        return ServerCopy::Kept;
    settings.SetBool(untold, true);
    return ServerCopy::KeptToTell;
}

/// Takes the server's copy of the game in place of the new one begun on the device, unless that has
/// played more games since; a tie goes to the server's, which may hold more than games. The new game's
/// count of saves goes on from the unreadable one's, so only the games tell.
void WeighServerGame(GameManager& hub, const vintrel::FileData& server) {
    vintrel::Vintrel& backend = hub.Backend();
    const auto fromServer = Played(server.gameData);
    const auto local = Played(backend.GetGameData());
    if (fromServer && (!local || *fromServer >= *local)) {
        // Without a copy the new game would be lost, so the weighing waits for a later start.
        if (!KeepDeviceCopy(hub)) return;
        backend.TakeGame(server);
        hub.gameFromServer = true;
    } else if (KeepLosingServerCopy(hub, server, /*tell=*/false) == ServerCopy::Failed) {
        // The player was told, when the new game began, that the old one is kept.
        return;
    }
    hub.GetEngine().GetSettings().DeleteKey(WantedKey(hub));
    hub.copiesWeighed = true;
}

/// The device's and the server's copy, as the rule of which is newer weighs them.
vintrel::NewerCopy WhichIsNewer(const vintrel::FileData& server, const vintrel::Vintrel& device) {
    return vintrel::WhichCopyIsNewer({Played(server.gameData), server.saveCount()},
                                     {Played(device.GetGameData()), device.SaveCount()});
}

/// The newer copy wins: the server's takes the place of an older one on the device, which is kept aside,
/// and a newer one on the device goes to the server at this start.
void WeighCopies(GameManager& hub, const vintrel::FileData& server) {
    vintrel::Vintrel& backend = hub.Backend();
    switch (const vintrel::NewerCopy newer = WhichIsNewer(server, backend)) {
        case vintrel::NewerCopy::Server: {
            // Without a copy the device's would be lost, so nothing is taken, and nothing uploaded.
            const auto copy = KeepDeviceCopy(hub);
            if (!copy) return;
            // Both may have gone on from one point, when the device's is no older for holding fewer saves.
            const OwedCopyBox box{
                .box = HoldsGamesNotIn(backend.GetGameData(), server.gameData) ? kApartKept : kOlderKept,
                .copy = copy->filename().string()};
            engine::Settings& settings = hub.GetEngine().GetSettings();
            settings.Together([&] {
                OweCopyBox(settings, DeviceBoxKeys(backend), box);
                backend.TakeGame(server);
            });
            break;
        }
        case vintrel::NewerCopy::Device:
        case vintrel::NewerCopy::Neither:
            // Both may have gone on from one point, and the server's is about to be uploaded over.
            if (KeepLosingServerCopy(hub, server) == ServerCopy::Failed) return;
            hub.deviceGameNewer = hub.deviceGameNewer || newer == vintrel::NewerCopy::Device;
            break;
    }
    hub.copiesWeighed = true;
}

/// Asks for the server's copy of the game, and reads the record again once it has been weighed.
void AskServerGame(GameManager& hub) {
    hub.serverGameAsked = true;
    hub.sceneState = State::WaitingForCallBack;
    const auto readAgain = [&hub] {
        if (hub.IsAt(CurrentScene::Init, State::WaitingForCallBack)) hub.sceneState = State::LoadingSave;
    };
    hub.Backend().FetchServerGame(
        [&hub, readAgain](const vintrel::FileData& server) {
            if (hub.GetEngine().GetSettings().GetBool(WantedKey(hub))) {
                WeighServerGame(hub, server);
            } else {
                WeighCopies(hub, server);
            }
            readAgain();
        },
        [readAgain](vintrel::ErrorCode) { readAgain(); });
}

/// Shows every box about a record or a copy kept aside that is owed, this start's or an earlier one's.
void TellOfKeptCopies(GameManager& hub) {
    engine::Settings& settings = hub.GetEngine().GetSettings();
    if (hub.Config().storeOfAnotherUntold)
        TellUntilAnswered(hub, kStoreOfAnotherUntoldKey, "TEXT_ERROR_SAVEFOREIGN");
    // Each copy kept aside owes its own box, in the order in which they were kept.
    for (const OwedCopyBox& owed : OwedCopyBoxes(settings, DeviceBoxKeys(hub.Backend()))) {
        const auto* box = std::ranges::find(kDeviceCopyBoxes, owed.box);
        if (box == kDeviceCopyBoxes.end()) continue;
        hub.messages.Interrupt({.text = hub.texts.Message(*box)}, [&hub, owed](Answer) {
            CopyBoxAnswered(hub.GetEngine().GetSettings(), DeviceBoxKeys(hub.Backend()), owed);
        });
    }
    if (const std::string serverKey = hub.Backend().BackendKey(kServerCopyUntoldKey);
        settings.GetBool(serverKey))
        TellUntilAnswered(hub, serverKey, "TEXT_ERROR_SAVEDIVERGED");
}

}  // namespace

bool WeighTheCopies(GameManager& hub, bool readable, const std::string& text) {
    vintrel::Vintrel& backend = hub.Backend();
    engine::Settings& settings = hub.GetEngine().GetSettings();
    if (!readable && !hub.serverGameAsked) {
        if (!KeepUnreadable(hub, text)) return false;
        hub.gameKeptAside = true;
        settings.SetBool(WantedKey(hub), true);
    }
    if (hub.serverGameAsked || !backend.HasNetwork()) return true;
    // An account that the backend lost, or one that no platform user is bound to, has no copy there
    // that could be asked for.
    if (backend.AccountLost() || !backend.IsBindingLoginID()) {
        if (settings.GetBool(WantedKey(hub))) WeighServerGame(hub, {.gameData = ""});
        hub.copiesWeighed = true;
        return true;
    }
    AskServerGame(hub);
    return false;
}

void WeighCopiesInRun(GameManager& hub, const vintrel::FileData& server) {
    if (WhichIsNewer(server, hub.Backend()) == vintrel::NewerCopy::Server) {
        hub.uploadsHeld = true;
        return;
    }
    // Asked again, a disk without room would only fail again, and say so every time.
    const ServerCopy kept = KeepLosingServerCopy(hub, server);
    if (kept == ServerCopy::Failed) {
        hub.uploadsHeld = true;
        return;
    }
    hub.copiesWeighed = true;
    hub.SaveGame();
    // A box owed from before was shown at the start.
    if (kept == ServerCopy::KeptToTell)
        TellUntilAnswered(hub, hub.Backend().BackendKey(kServerCopyUntoldKey), "TEXT_ERROR_SAVEDIVERGED");
}

void TellOfDamage(GameManager& hub, bool hasGame) {
    const GameConfig& found = hub.Config();
    const bool keptAside =
        hub.gameKeptAside || hub.Backend().RecordSetAside() || hub.GetEngine().GetSettings().SetAsideFile();
    const bool lost = found.settingsLost || found.identityLost;
    // A box owed from an earlier start tells nothing of what this one made good, so it hides no box of
    // this one's; only the box of another installation's record, set aside by this start, tells that the
    // player's game was brought back in its place, and the store's ids found again.
    TellOfKeptCopies(hub);
    if (found.storeOfAnother) {
        // Told above.
    } else if (hasGame && (keptAside || lost || hub.gameFromServer))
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
