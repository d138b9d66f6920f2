#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/graphics/texture.h"
#include "game/hub/game_config.h"
#include "game/hub/grants.h"
#include "game/hub/messages.h"
#include "game/hub/registry.h"
#include "game/hub/sounds.h"
#include "game/hub/states.h"
#include "game/hub/store.h"
#include "game/hub/texts.h"
#include "game/hub/touch_routes.h"
#include "record/game_save.h"
#include "record/history.h"
#include "vintrel/gamble/answer_target.h"

namespace engine {
class Animation;
class SpriteRenderer;
}  // namespace engine

namespace vintrel {
class Vintrel;
class VintrelGamble;
}  // namespace vintrel

namespace game {

class IGambleBehavior;

/// The stored setting that holds the language code.
inline constexpr const char* kLanguageKey = "Language";
/// The stored setting that is true while the record holds a new game begun in place of an unreadable
/// one, and the server's copy of the old game has still to be weighed against it. Until then nothing
/// is uploaded, so that the copy survives. Each backend has its own, under `Records::BackendKey`.
inline constexpr const char* kServerGameWantedKey = "ServerGameWanted";
/// Exposed by any component that wants to hear of a change of language.
inline constexpr const char* kLanguageChanged = "OnLanguageChanged";

/// The hub: the state that the screens share, and their way to one another and to the services.
/// One exists for a whole run, and every game component is constructed with it.
///
/// What changes this state by a rule is beside it, one subject to a header: wallet.h, progress.h,
/// advertisements.h, notifications.h, avatars.h, layout.h and texture_loading.h.
class GameManager final : public Registry, public vintrel::IBehavior {
public:
    /// Reads the texts. The backend client must exist, and the engine must shut down before the hub goes.
    GameManager(engine::Engine& engine, GameConfig config);
    ~GameManager() override;
    GameManager(const GameManager&) = delete;
    GameManager& operator=(const GameManager&) = delete;

    engine::Engine& GetEngine() const { return engine_; }
    const GameConfig& Config() const { return config_; }
    record::Timestamp Now() const;

    vintrel::Vintrel& Backend() const { return backend_; }
    vintrel::VintrelGamble& Gamble() const { return gamble_; }
    /// Sends a query's answer to a method of `gameManager_Obj`, which reports a failed connection itself.
    vintrel::AnswerTarget AnswerTo(std::string method);
    /// Shows a box of the backend, whose listener is answered exactly once on whatever screen.
    void PopupMessage(const std::string& message, const std::vector<std::string>& buttons,
                      const vintrel::Listener& listener, const std::string& callback) override;

    /// Starts the current screen's exit, at whose end `to` becomes current.
    void SceneTransition(CurrentScene to);
    /// Makes `to` current at once, in its first state, without an exit.
    void SwitchTo(CurrentScene to);
    bool IsAt(CurrentScene screen, State state) const {
        return currentScene == screen && sceneState == state;
    }

    /// Stores the record on the device and uploads it. If it cannot be stored the player is told.
    void SaveGame();

    /// Stores the language, tells the backend client, and sends `kLanguageChanged` to every object.
    void SetLanguage(const std::string& code);
    bool IsChinese() const { return language_Type == kChinese; }
    /// The name of a sprite in the current language: "btn_Play_" gives "btn_Play_EN_US".
    std::string Localized(std::string_view stem) const { return std::string(stem) + language_Type; }

    /// The player's voice at the table, 1 to 4; it is a stored setting.
    int PlayerVoice() const;
    void SetPlayerVoice(int voice);

    /// Shows or hides the spinner.
    void LoadingAnimation(bool shouldPlay) const;

private:
    void OnWriteFailure(const std::string& reason);

    engine::Engine& engine_;
    GameConfig config_;
    vintrel::Vintrel& backend_;
    vintrel::VintrelGamble& gamble_;
    int failedWrites_ = 0;
    /// The player has been told of a failed write, and no save has succeeded since.
    bool writeFailureTold_ = false;

public:
    // Where the player is.
    CurrentScene currentScene = CurrentScene::Init;
    CurrentScene destinationScene = CurrentScene::Init;
    State sceneState = State::Initialization;
    /// The lobby takes touches.
    bool canTouch = true;
    /// The settings panel is open, so the lobby takes touches even at the table.
    bool isSettingActive = false;

    // The page on which the quest, information, store and titles screens open.
    Page currentPage = Page::Daily;
    Page currentDailyPage = Page::Daily;
    Page currentPurchasePage = Page::Daily;
    Page currentUpgradePage = Page::Daily;
    /// The sign-in board was opened by the menu itself, so it is skipped when there is nothing to sign.
    bool signInFromMenu = false;
    /// The rules were opened on the way to the room `currentLevel`, so leaving them goes on to the table.
    bool enteredFromLevel = false;

    // The player.
    record::GameSave gameSave;
    /// The record's games, newest first.
    std::vector<record::GameHistory> historyData;
    /// `kEnglish` or `kChinese`.
    std::string language_Type = kEnglish;
    /// The room chosen for the table; `record::Room` has its price and minimum.
    int currentLevel = 1;
    bool isVIP = false;
    /// Today's place in the seven days of signing in.
    std::int64_t signInDay = 0;
    bool isSignedInToday = false;
    /// Rewards that wait on the quest screen.
    int rewardCounts = 0;
    /// Diamonds received since the player last took up an offer.
    int universalRewards = 0;

    // This run.
    bool firstBootUp = true;
    /// The boot has read the stored record; saving any earlier would replace it with a new player's.
    bool recordLoaded = false;
    /// The boot has asked the server for its copy of the game.
    bool serverGameAsked = false;
    /// The boot kept an unreadable game aside, or took the server's copy in place of the device's.
    bool gameKeptAside = false;
    bool gameFromServer = false;
    /// The boot has weighed the device's copy of the game against the server's, or found none there to
    /// weigh. Until then nothing is uploaded, lest an older copy take the place of a newer one.
    bool copiesWeighed = false;
    /// The device's copy was newer, as after an upload that failed, so it goes to the server at once.
    bool deviceGameNewer = false;
    /// Heard only within the run, the server's copy was the newer, or could not be kept aside: the run
    /// uploads nothing, and the next start weighs the copies again.
    bool uploadsHeld = false;
    bool bootupComplete = false;
    /// A hand has been dealt.
    bool hasPlayed = false;
    /// The query for opponents is out, during which the backend's boxes are answered unseen.
    bool isQuering = false;
    AdType adType = AdType::RewardedAd;
    /// The outside game that runs inside this one, if there is one.
    IGambleBehavior* gambleBehavior = nullptr;

    // The scene.
    Screens screens;
    /// Receives the answers of the backend and the host by method name.
    engine::Handle<engine::Object> gameManager_Obj;
    engine::Handle<engine::Animation> loading_Anim;
    /// The player's picture in the menu.
    engine::Handle<engine::SpriteRenderer> profileSprite;
    /// The player's own picture; null for the default one, as everywhere (see `ShowPhoto`).
    engine::TexturePtr selfTexture;

    Texts texts;
    Messages messages{screens.messageBox};
    TouchRoutes routes;
    Sounds sounds;
    Store store{*this};
    Grants grants{*this};
};

/// Asks whether to stay, to quit or to look at the offers.
void OpenQuitBox(GameManager& hub);

}  // namespace game
