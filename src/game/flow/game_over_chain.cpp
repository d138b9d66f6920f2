/*
 * Runs the screen after a table game as a chain of states. Each call to StepGameOver takes the one
 * step that belongs to hub.sceneState, and a step moves the chain on by writing the next state. A
 * step that has to wait returns early and leaves the state alone, so the next call repeats it.
 * WaitingForResponse and WaitingForCalculation have no step, so the chain rests in them until
 * something else sets the state.
 */
#include "game/flow/game_over_chain.h"

#include "game/flow/table_road.h"
#include "game/hub/advertisements.h"
#include "game/hub/game_manager.h"
#include "game/table/game_over/game_over_manager.h"
#include "game/table/game_over/next_game.h"
#include "game/table/game_play_manager.h"
#include "vintrel/vintrel.h"

namespace game {
namespace {

void Open(GameManager& hub, GameOverManager& screen) {
    screen.Initialization();
    // Starts silent because AwaitBanner fades it in while the table's music fades out.
    screen.Music().SetVolume(0);
    screen.Music().Play();
    hub.sceneState = State::ShowAd;
}

void AwaitBanner(GameManager& hub, GameOverManager& screen) {
    engine::AudioSource& tableMusic = hub.gamePlay_Manager->Music();
    Fade(tableMusic, 0);
    Fade(screen.Music(), hub.sounds.MusicVolume());
    if (screen.IsBannerComingIn()) return;

    // The banner can be in before the fades are done. No later step goes on with them, so both
    // tracks are brought to their end here.
    tableMusic.Stop();
    screen.Music().SetVolume(hub.sounds.MusicVolume());
    screen.CheckInGameAlert();
    screen.GameOver();
    hub.sceneState = State::WaitingForResponse;
}

void Count(GameManager& hub, GameOverManager& screen) {
    if (screen.IsPlaying()) return;
    // The count goes on whether or not an advertisement is shown, and a record with removeAds
    // other than 0 skips it.
    if (hub.gameSave.removeAds == 0 && hub.Backend().HasInterstitialAd(kGameEndPlacement))
        hub.Backend().ShowInterstitialAd(kGameEndPlacement);
    hub.sceneState = State::WaitingForCalculation;
    screen.NextValue();
}

void CloseSheet(GameManager& hub, GameOverManager& screen) {
    screen.Reset();
    // Either kind of rewarded advertisement is enough for the offer; with neither, the chain goes
    // straight to the question of the next game.
    const bool hasOffer = hub.Backend().HasRewardedAd(kGameEndRewardedPlacement) ||
                          hub.Backend().HasRewardedInterstitialAd(kGameEndRewardedPlacement);
    hub.sceneState = hasOffer ? State::ShowAd2 : State::NextGame;
}

void Ask(GameManager& hub, const GameOverManager& screen, void (*openBox)(GameManager&)) {
    if (screen.IsPlaying()) return;
    // Set before the box opens, so that a state set from within openBox is not overwritten.
    hub.sceneState = State::WaitingForResponse;
    openBox(hub);
}

void Leave(GameManager& hub, GameOverManager& screen) {
    screen.Reset();
    screen.Music().Stop();
    hub.screens.menu->MaskIn();
    hub.screens.menu->UpdateCurrency(false, false);
    hub.sceneState = State::WaitingForAnimation;
}

void AwaitMask(GameManager& hub) {
    // The lobby is uncovered only once the mask has closed over the screen.
    if (hub.screens.menu->IsPlaying(kMaskIn)) return;
    UncoverLobby(hub);
    hub.sceneState = State::EnteringMenu;
}

void EnterLobby(GameManager& hub) {
    Fade(hub.sounds.LobbyMusic(), hub.sounds.MusicVolume());
    if (hub.screens.menu->IsPlaying(kMaskOut)) return;

    // Only the menu goes on with the fade.
    if (hub.destinationScene != CurrentScene::Menu)
        hub.sounds.LobbyMusic().SetVolume(hub.sounds.MusicVolume());
    hub.screens.menu->UpdateCurrency(false, false);
    hub.SwitchTo(hub.destinationScene);
}

}  // namespace

void StepGameOver(GameManager& hub) {
    // Dereferenced whatever the state is, so the screen must exist at each call.
    GameOverManager& screen = *hub.gameOver_Manager;
    switch (hub.sceneState) {
        case State::Initialization: return Open(hub, screen);
        case State::ShowAd: return AwaitBanner(hub, screen);
        case State::Calculating: return Count(hub, screen);
        case State::Reset: return CloseSheet(hub, screen);
        case State::ShowAd2: return Ask(hub, screen, OpenAdOffer);
        case State::NextGame: return Ask(hub, screen, OpenNextGameBox);
        case State::Transition: return Leave(hub, screen);
        case State::WaitingForAnimation: return AwaitMask(hub);
        case State::EnteringMenu: return EnterLobby(hub);
        default: return;
    }
}

}  // namespace game
