/*
 * Shows the settings as buttons that step through fixed values, and applies each change to the hub
 * and, while there is one, to the running table game. A tap makes its change and then redraws the
 * whole panel from the stored values, so the panel keeps no copy that could fall out of step. The
 * same panel serves the lobby and the table, and the current scene decides what the home and exit
 * buttons do and whether the history can be opened. The button routes and the answers to message
 * boxes are entered once, in Awake.
 */
#include "game/lobby/setting_manager.h"

#include <algorithm>
#include <array>
#include <span>

#include "engine/scene/collider.h"
#include "game/hub/advertisements.h"
#include "game/hub/gamble_behavior.h"
#include "game/hub/game_manager.h"
#include "game/lobby/frame/widgets.h"
#include "record/amount_text.h"
#include "vintrel/vintrel.h"

namespace game {
namespace {

// Sets the question about leaving the table apart from the other boxes shown there, for the No
// handler in Awake.
constexpr BoxKind kLeaveTable{10};
constexpr float kUnavailableAlpha = 0.4F;

/// One value of a setting, with the endings of its icon's name and of its caption's key.
struct Step {
    float value;
    const char* icon;
    const char* caption;
};

constexpr std::array kVolumes{Step{0, "Off", "Off"}, Step{0.25F, "1", "Low"}, Step{0.5F, "2", "Med"},
                              Step{1, "3", "High"}};
constexpr std::array kSpeeds{Step{0, "Slow", "Slow"}, Step{1, "Normal", "Med"}, Step{2, "Fast", "Fast"}};

/// The place of a value in its cycle; one that is not in it counts as the first.
std::size_t IndexOf(std::span<const Step> steps, float value) {
    // The comparison is exact. That works for these steps because 0, 0.25, 0.5, 1 and 2 have exact
    // binary forms.
    const auto step = std::ranges::find(steps, value, &Step::value);
    return step == steps.end() ? 0 : static_cast<std::size_t>(step - steps.begin());
}

// Wraps round at the end: for the volumes, 0.5 gives 1 and 1 gives 0. A value outside the cycle
// counts as the first, so 0.3 gives 0.25.
float Next(std::span<const Step> steps, float value) {
    return steps[(IndexOf(steps, value) + 1) % steps.size()].value;
}

}  // namespace

SettingManager::SettingManager(GameManager& hub) : LobbyPage(hub, CurrentScene::Setting) {
    hub.setting_Manager = this;
}

void SettingManager::Awake() {
    OnChange("btn_Music", [this] { CycleMusic(); });
    OnChange("btn_Effect", [this] { CycleEffects(); });
    OnChange("btn_Speed", [this] { CycleSpeed(); });
    for (const std::string code : {kEnglish, kChinese}) {
        OnChange("btn_" + code, [this, code] { ChooseLanguage(code); });
    }
    hub_.routes.OnButton("btn_Support", [this] { ContactSupport(); });
    hub_.routes.OnButton("btn_Home", [this] { AskToLeave(); });
    hub_.routes.OnButton("btn_Exit", [this] { Exit(); });
    // Applies to a Yes on the settings page whatever the question. Quitting does not come through
    // here, as AnswerBox handles the Leave button itself.
    hub_.routes.OnYes(CurrentScene::Setting, kAnyKind, [this](const Message&) { OpenOfferWall(hub_); });
    // Entered for Gameplay because the scene does not change when the panel lies over the table.
    // The table game hears a No as 0, except for the leave question, which was asked here and
    // needs nothing more than the box closing.
    hub_.routes.OnNo(CurrentScene::Gameplay, kAnyKind, [this](const Message& question) {
        if (hub_.gambleBehavior && question.kind != kLeaveTable) hub_.gambleBehavior->PopUpButtonPressed(0);
    });
}

void SettingManager::OnChange(const std::string& button, std::function<void()> change) {
    hub_.routes.OnButton(button, [this, change = std::move(change)] {
        change();
        Reset();
    });
}

void SettingManager::Initialization() {
    // At the table the scene stays Gameplay while the panel is open, so the scene alone cannot
    // tell that it is; this flag holds until Close.
    hub_.isSettingActive = true;
    Reset();
    Open("Setting");
}

void SettingManager::Close() {
    hub_.isSettingActive = false;
    LobbyPage::Close();
}

bool SettingManager::IsAtTable() const {
    return hub_.currentScene == CurrentScene::Gameplay;
}

void SettingManager::Reset() {
    // Builds the sprite and text names from the step. Music at 0.25 shows the sprite
    // Setting_Music_1 and the caption under the key MusicLow.
    const auto show = [this](const std::string& name, std::span<const Step> steps, float value) {
        const Step& step = steps[IndexOf(steps, value)];
        ShowChoice("btn_" + name, name + "_" + step.icon, name + step.caption);
    };
    show("Music", kVolumes, hub_.sounds.MusicVolume());
    show("Effect", kVolumes, hub_.sounds.EffectVolume());
    show("Speed", kSpeeds, static_cast<float>(hub_.gameSave.GameSpeed));
    ShowChoice("btn_Home", IsAtTable() ? "Return" : "Leave", IsAtTable() ? "Menu" : "Leave");
    ShowLanguage(kEnglish);
    ShowLanguage(kChinese);

    // Set both ways each time, because the same object serves the lobby and the table. The faded
    // look alone would not stop a tap, so the collider is switched as well.
    engine::Object& history = GetObject().Require("Buttons/btn_History");
    history.SetAlpha(IsAtTable() ? kUnavailableAlpha : 1);
    history.Require<engine::BoxCollider>().SetEnabled(!IsAtTable());
    SetShown(GetObject(), "Mask_Table", IsAtTable());
}

void SettingManager::ShowChoice(std::string_view button, const std::string& icon,
                                const std::string& caption) {
    engine::Object& object = GetObject().Require("Buttons").Require(button);
    SetSprite(object, "Icon", "Setting_" + icon);
    SetText(object, "Text", hub_.texts.Text("Setting", caption));
}

// The code is part of the button's name and of its word sprite, so another language needs an
// object and sprites named after it.
void SettingManager::ShowLanguage(const std::string& code) {
    const std::string state = hub_.language_Type == code ? "On" : "Off";
    engine::Object& button = GetObject().Require("Buttons/btn_" + code);
    SetSprite(button, "", "Setting_" + state);
    SetSprite(button, "Word", "Setting_" + code + "_" + state);
}

void SettingManager::CycleMusic() {
    const float volume = Next(kVolumes, hub_.sounds.MusicVolume());
    hub_.sounds.SetMusicVolume(volume);
    // The table game is told separately, and only while it exists; the hub's sounds hold the value
    // in either case.
    if (hub_.gambleBehavior) hub_.gambleBehavior->SetMusicVolume(volume);
}

void SettingManager::CycleEffects() {
    const float volume = Next(kVolumes, hub_.sounds.EffectVolume());
    hub_.sounds.SetEffectVolume(volume);
    if (hub_.gambleBehavior) hub_.gambleBehavior->SetSFXVolume(volume);
}

void SettingManager::ChooseLanguage(const std::string& code) {
    // Choosing the current language again changes nothing, though OnChange still redraws the
    // panel.
    if (hub_.language_Type == code) return;
    hub_.SetLanguage(code);
    if (hub_.gambleBehavior) hub_.gambleBehavior->SetLanguage(code);
}

void SettingManager::CycleSpeed() {
    // A reference into the save, so the assignment must come before SaveGame for the new speed to
    // be stored. The values go 0, 1, 2 and back to 0.
    int& speed = hub_.gameSave.GameSpeed;
    speed = static_cast<int>(Next(kSpeeds, static_cast<float>(speed)));
    hub_.SaveGame();
    if (hub_.gambleBehavior) hub_.gambleBehavior->SetSpeed(speed);
    hub_.screens.table->SetSpeed();
}

void SettingManager::ContactSupport() {
    const record::GameSave& save = hub_.gameSave;
    hub_.Backend().Support(save.PlayerName, record::GroupedNumber(save.Currency),
                           record::GroupedNumber(save.Diamond));
}

void SettingManager::AskToLeave() {
    // In the lobby the same button offers to quit the game. At the table it only asks, and the
    // kind lets the answer be told from those to other questions.
    if (!IsAtTable()) return OpenQuitBox(hub_);
    hub_.messages.Open({.text = hub_.texts.Message("TEXT_GAMEPLAY_LEAVE"),
                        .buttons = {BTN_TEXT_NO, BTN_TEXT_YES},
                        .kind = kLeaveTable});
}

// The lobby page closes by going to the menu. At the table a scene change would leave the game, so
// only the mask is hidden and the scene state is set to TransitionSetting.
void SettingManager::Exit() {
    if (!IsAtTable()) return hub_.SceneTransition(CurrentScene::Menu);
    hub_.screens.table->HideMask();
    hub_.sceneState = State::TransitionSetting;
}

}  // namespace game
