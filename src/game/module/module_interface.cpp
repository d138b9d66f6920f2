/*
 * Gives an embedded game its access to the hub: settings and messages, the way back to the lobby,
 * the player's figures, and opponents. Most calls pass straight through or read the hub's present
 * value. Those that take a module store it before doing anything else, so that it is already in
 * place when an answer comes back. Work on opponents goes to one shared component, which keeps the
 * state between calls.
 */
#include "game/module/module_interface.h"

#include "engine/scene/world.h"
#include "game/hub/advertisements.h"
#include "game/hub/game_manager.h"
#include "game/hub/wallet.h"
#include "game/module/opponent_profiles.h"

namespace game {

void ModuleInterface::InitSetting(IGambleBehavior* module) const {
    Keep(module);
    hub_.screens.pages[CurrentScene::Setting]->Initialization();
}

void ModuleInterface::CloseSetting() const {
    hub_.screens.pages[CurrentScene::Setting]->Close();
}

void ModuleInterface::InitPopUpMessage(IGambleBehavior* module, std::string text,
                                       std::vector<std::string> buttons) const {
    Keep(module);
    // Stays set for the return to the lobby, where `ReturnToLobby` clears it.
    hub_.isSettingActive = true;
    Message message{.text = std::move(text)};
    // With an empty list the message keeps the buttons that `Message` has by default.
    if (!buttons.empty()) message.buttons = std::move(buttons);
    hub_.messages.Open(std::move(message));
}

void ModuleInterface::ClosePopUpMessage() const {
    hub_.messages.Close();
}

void ModuleInterface::ReturnToLobby() const {
    hub_.isSettingActive = false;
    hub_.SceneTransition(CurrentScene::Menu);
    hub_.hasPlayed = true;
}

void ModuleInterface::ShowAd() const {
    // The qualifier is needed: a plain `ShowAd` would name this member, which takes no arguments.
    // The same holds for `GetCurrentTitleBonus`.
    game::ShowAd(hub_);
}

std::string ModuleInterface::GetUserName() const {
    return hub_.gameSave.PlayerName;
}

int ModuleInterface::GetCoinLevel() const {
    return hub_.gameSave.CurrencyLevel;
}

int ModuleInterface::GetCurrentLevel() const {
    return hub_.currentLevel;
}

double ModuleInterface::GetCurrency() const {
    return hub_.gameSave.Currency;
}

int ModuleInterface::GetDiamond() const {
    return hub_.gameSave.Diamond;
}

float ModuleInterface::GetCurrentTitleBonus() const {
    return game::GetCurrentTitleBonus(hub_);
}

float ModuleInterface::GetMusicVolume() const {
    return hub_.sounds.MusicVolume();
}

float ModuleInterface::GetSFXVolume() const {
    return hub_.sounds.EffectVolume();
}

int ModuleInterface::GetGameSpeed() const {
    return hub_.gameSave.GameSpeed;
}

std::string ModuleInterface::GetLanguage() const {
    return hub_.language_Type;
}

void ModuleInterface::GetCPUInfo(IGambleBehavior* module, int count) const {
    // The module has to be in place before the request, because without a network `CPUInfo` is
    // called while `Request` is still running.
    Keep(module);
    Opponents().Request(count);
}

void ModuleInterface::RandomUser(bool success) const {
    Opponents().RandomUser(success);
}

void ModuleInterface::GenerateCPUName(std::size_t slot, std::vector<std::string>& names) const {
    Opponents().GenerateCPUName(slot, names);
}

void ModuleInterface::GenerateCPUName(std::size_t slot, std::vector<vintrel::Friend>& users) const {
    Opponents().GenerateCPUName(slot, users);
}

CPUProfile ModuleInterface::GetPlayerProfile() const {
    const record::GameSave& save = hub_.gameSave;
    CPUProfile player;
    player.Dress(hub_.GetEngine(), save.PlayerName, save.CurrentTitleLevel, save.CurrentAvatarFrame);
    // Must follow `Dress`, which puts back the default picture.
    player.SetPicture(hub_.selfTexture);
    return player;
}

// Finds the component by the name of its object under the hub's own, and makes both on first use.
// The counts, profiles and running downloads live there, so separate calls, even through different
// `ModuleInterface` objects on the same hub, work on the same request.
OpponentProfiles& ModuleInterface::Opponents() const {
    constexpr char kObjectName[] = "StaticCoroutine";
    engine::Object& parent = *hub_.gameManager_Obj;
    if (engine::Object* loader = parent.Find(kObjectName)) return loader->Require<OpponentProfiles>();
    return hub_.GetEngine().GetWorld().Create(kObjectName, &parent).Add<OpponentProfiles>(hub_);
}

void ModuleInterface::Keep(IGambleBehavior* module) const {
    if (module) hub_.gambleBehavior = module;
}

}  // namespace game
