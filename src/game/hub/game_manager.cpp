/*
 * Keeps the state that the screens share and stands between them and the backend, the settings
 * store and the message boxes. Saving goes through `SaveGame`, which hands the encoded record to
 * the backend; a failed write comes back through `OnWriteFailure`. Screens change through
 * `SceneTransition` and `SwitchTo`, which only set fields that the step functions read later.
 */
#include "game/hub/game_manager.h"

#include <nlohmann/json.hpp>

#include "engine/clips/animation.h"
#include "engine/core/clock.h"
#include "engine/core/data.h"
#include "engine/scene/world.h"
#include "engine/storage/resources.h"
#include "engine/storage/settings.h"
#include "record/save_text.h"
#include "vintrel/vintrel.h"
#include "vintrel/vintrel_gamble.h"

namespace game {
namespace {

constexpr const char* kTextResource = "Data/InGameText.json";
constexpr const char* kVoiceKey = "PlayerVoice";
constexpr int kVoices = 4;
constexpr int kDefaultVoice = 3;

vintrel::Standing StandingOf(const record::GameSave& save) {
    return {.level = save.CurrentTitleLevel,
            .coin = save.Currency,
            .diamond = save.Diamond,
            .title = save.CurrentTitle,
            .plays = save.Achievement_Played,
            .wins = save.Achievement_Win,
            .headFrame = save.CurrentAvatarFrame,
            .coin_Level = save.CurrencyLevel};
}

}  // namespace

GameManager::GameManager(engine::Engine& engine, GameConfig config)
    : engine_(engine),
      config_(std::move(config)),
      backend_(vintrel::Vintrel::Instance(engine)),
      gamble_(vintrel::VintrelGamble::Instance(engine)),
      texts(language_Type, engine.GetLog()),
      sounds(engine.GetSettings()) {
    const nlohmann::json table = engine.GetResources().ReadJson(kTextResource);
    texts.Load(engine::Data(table, kTextResource));
    engine.GetSettings().OnWriteFailure([this](const std::string& reason) { OnWriteFailure(reason); });
}

// The handler set in the constructor captures this hub, so it must be taken out of the store
// before the hub is gone.
GameManager::~GameManager() {
    engine_.GetSettings().OnWriteFailure({});
}

record::Timestamp GameManager::Now() const {
    return engine_.GetClock().UnixSeconds();
}

vintrel::AnswerTarget GameManager::AnswerTo(std::string method) {
    return {this, gameManager_Obj, std::move(method), vintrel::ConnectionErrors()};
}

void GameManager::PopupMessage(const std::string& message, const std::vector<std::string>& buttons,
                               const vintrel::Listener& listener, const std::string& callback) {
    LoadingAnimation(false);
    const auto reply = [method = vintrel::NamedMethod{listener, callback}](Answer answer) {
        method(static_cast<int>(answer));
    };
    // While a query is under way, the backend gets a No at once and the player sees no box.
    if (isQuering) return reply(Answer::No);
    messages.Interrupt({.text = message, .buttons = buttons, .kind = BoxKind::Backend}, reply);
}

// Only asks the current screen to leave: `currentScene` stays as it is, so that screen can still
// play its exit. `SwitchTo` is the change itself, and starts the new screen from `Initialization`.
void GameManager::SceneTransition(CurrentScene to) {
    destinationScene = to;
    sceneState = State::Transition;
}

void GameManager::SwitchTo(CurrentScene to) {
    currentScene = to;
    sceneState = State::Initialization;
}

void GameManager::SaveGame() {
    // Before the record is loaded, `gameSave` holds none of the player's progress, and saving it
    // would overwrite the stored record.
    if (!recordLoaded) return engine_.GetLog().Error("SaveGame was called before the record was loaded");

    const int failedBefore = failedWrites_;
    backend_.SaveGameData(record::EncodeSave(gameSave));
    // `OnWriteFailure` raises the count, so an unchanged count means that no failure was reported
    // during this save, and the next one may be told again. Three failed saves in a row give one
    // notice; a failure after a good save gives another.
    if (failedWrites_ == failedBefore) writeFailureTold_ = false;
    // The upload waits until the copies have been weighed, and is held back while the stored flag
    // is set. The save above is made in either case.
    if (copiesWeighed && !engine_.GetSettings().GetBool(backend_.BackendKey(kServerGameWantedKey)))
        gamble_.UploadGambleData({}, StandingOf(gameSave));
}

void GameManager::OnWriteFailure(const std::string& reason) {
    ++failedWrites_;
    engine_.GetLog().Warning("Could not write to the data folder: " + reason);
    // Each failure reaches the log, but the player is told only of the first until a save
    // succeeds.
    if (!std::exchange(writeFailureTold_, true)) messages.Notify(texts.Message("TEXT_ERROR_SAVEFAILED"));
}

// The new code is set and stored before the message goes out, so components that read the language
// in answer find the new one.
void GameManager::SetLanguage(const std::string& code) {
    language_Type = code;
    backend_.SetLanguageSetting(IsChinese() ? vintrel::Language::ZH_TW : vintrel::Language::EN_US);
    engine_.GetSettings().SetString(kLanguageKey, code);

    // A component may create or destroy objects in answer, which a walk of the tree would not survive.
    std::vector<engine::Handle<engine::Object>> objects;
    engine_.GetWorld().ForEach([&](engine::Object& object) { objects.emplace_back(object); });
    // A handle whose object has been destroyed in the meantime tests false and is passed over.
    // Objects created during this loop are not in the list and get no message.
    for (const auto& object : objects)
        if (object) object->SendMessage(kLanguageChanged);
}

int GameManager::PlayerVoice() const {
    const int voice = engine_.GetSettings().GetInt(kVoiceKey, kDefaultVoice);
    // The stored number may be out of range: a 7 gives voice 3, as does a missing entry.
    return voice >= 1 && voice <= kVoices ? voice : kDefaultVoice;
}

void GameManager::SetPlayerVoice(int voice) {
    engine_.GetSettings().SetInt(kVoiceKey, voice);
}

void GameManager::LoadingAnimation(bool shouldPlay) const {
    // A spinner that is already fading out counts as off. A new request during the fade therefore
    // starts it again, and a second stop does not restart the fade.
    const bool isOn = loading_Anim->IsPlaying() && !loading_Anim->IsPlaying("Loading_Out");
    if (shouldPlay == isOn) return;
    if (!shouldPlay) return loading_Anim->Play("Loading_Out");

    // Most answers come at once, and the spinner should not flash for those.
    loading_Anim->Play("Loading_Wait");
    loading_Anim->PlayQueued("Loading_Fast");
}

void OpenQuitBox(GameManager& hub) {
    hub.messages.Open({.text = hub.texts.Message("TEXT_NOTICE_QUIT"),
                       .buttons = {BTN_TEXT_RETURN, BTN_TEXT_LEAVEGAME, BTN_TEXT_GOLOOK}});
}

}  // namespace game
