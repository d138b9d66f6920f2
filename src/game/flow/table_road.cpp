/*
 * Moves the game from the lobby to the table and back by a state machine that does one small step
 * per call. Its whole memory is the hub's `currentScene`, which picks the handler, and
 * `sceneState`, which picks the step. A step typically starts a clip and sets the next state, and
 * later calls return early until that clip has ended. The swaps between lobby and table wait until
 * the mask's closing clip is over, so the player does not see them.
 */
#include "game/flow/table_road.h"

#include "game/flow/game_over_chain.h"
#include "game/hub/game_manager.h"
#include "game/hub/screens.h"
#include "game/hub/texture_loading.h"
#include "game/table/game_over/game_over_manager.h"
#include "game/table/game_play_manager.h"
#include "vintrel/vintrel.h"
#include "vintrel/vintrel_gamble.h"

namespace game {
namespace {

// Starts the mask. The menu stays open beneath it until `LayTable` stops it, while a room or
// information screen is closed here.
void SetOut(GameManager& hub) {
    hub.screens.menu->MaskIn();
    hub.canTouch = true;
    hub.sceneState = State::EnteringGamePlay;
    if (hub.currentScene == CurrentScene::Menu) return;

    hub.screens.pages[hub.currentScene]->Close();
    if (!hub.Backend().HasNetwork()) return;
    // Replaces the `EnteringGamePlay` set above. `StepToTable` does nothing in this state, so the
    // mask stays closed until the state is set anew elsewhere.
    hub.sceneState = State::WaitingForCallBack;
    // While this is set, `PopupMessage` answers No by itself instead of opening a box.
    hub.isQuering = true;
    hub.Gamble().QueryRandomUser(hub.AnswerTo("onRandomUserQuery"));
}

// Runs on each step of `EnteringGamePlay`. The fade stands before the early return so that it goes
// on while the mask closes.
void LayTable(GameManager& hub) {
    MenuScreen& menu = *hub.screens.menu;
    Fade(hub.sounds.LobbyMusic(), 0);
    if (menu.IsPlaying(kMaskIn)) return;

    const bool fromMenu = hub.currentScene == CurrentScene::Menu;
    if (fromMenu) menu.Stop();
    hub.sounds.LobbyMusic().Stop();
    ActivateGamePlay(hub);
    menu.MaskOut();
    hub.sceneState = State::GamePlayEntered;
    // From the menu, `SwitchTo` replaces `GamePlayEntered` with `Initialization`, so the round
    // begins while the mask is still opening. From the other screens, `StepToTable` first waits
    // for the mask.
    if (fromMenu) hub.SwitchTo(CurrentScene::Gameplay);
}

void StepToTable(GameManager& hub) {
    switch (hub.sceneState) {
        case State::ClosingUp: return SetOut(hub);
        case State::EnteringGamePlay: return LayTable(hub);
        case State::GamePlayEntered:
            if (!hub.screens.menu->IsPlaying(kMaskOut)) hub.SwitchTo(CurrentScene::Gameplay);
            return;
        default: return;
    }
}

void BeginRound(GameManager& hub, GamePlayManager& table) {
    hub.Backend().LogEvent("game_start", "");
    hub.gameOver_Manager->Music().Stop();
    if (!table.Music().IsPlaying()) {
        table.Music().SetVolume(hub.sounds.MusicVolume());
        table.Music().Play();
    }
    // Set before the cards are drawn, so that a state set by `DrawCards` is not overwritten.
    hub.sceneState = State::WaitingForCallBack;
    table.DrawCards();
}

/// The settings panel over the table, and the way from it back to the menu.
void StepSettings(GameManager& hub, LobbyScreen& panel) {
    MenuScreen& menu = *hub.screens.menu;
    switch (hub.sceneState) {
        case State::InitializingSetting:
            hub.sceneState = State::WaitingForAnimation;
            return panel.Initialization();
        case State::WaitingForAnimation:
            if (!panel.IsPlaying()) hub.sceneState = State::Listening;
            return;
        case State::TransitionSetting: hub.sceneState = State::CloseSetting; return panel.Transition();
        case State::CloseSetting:
            if (panel.IsPlaying()) return;
            hub.sceneState = State::Playing;
            return panel.Close();
        // The panel's exit and the closing mask run side by side, and `EnteringMenu` waits for
        // both.
        case State::LeavingGamePlay:
            hub.sceneState = State::EnteringMenu;
            menu.MaskIn();
            return panel.Transition();
        case State::Transition:  // An outside module leaves, with no panel to close.
            hub.sceneState = State::EnteringMenu;
            return menu.MaskIn();
        case State::EnteringMenu:
            Fade(hub.gamePlay_Manager->Music(), 0);
            if (menu.IsPlaying(kMaskIn) || panel.IsPlaying()) return;
            UncoverLobby(hub);
            hub.sceneState = State::ClosingUp;
            return panel.Close();
        // Here the mask is opening over the lobby. In `StepToTable` the same state means the
        // opposite, the start of the way to the table; `currentScene` tells them apart.
        case State::ClosingUp:
            if (menu.IsPlaying(kMaskOut)) return;
            hub.destinationScene = CurrentScene::Menu;
            return hub.SwitchTo(CurrentScene::Menu);
        default: return;
    }
}

void StepGameplay(GameManager& hub, GamePlayManager& table) {
    switch (hub.sceneState) {
        case State::Initialization: return BeginRound(hub, table);
        case State::WaitingForCallBack: return;
        case State::Playing: table.PlayCards(); return table.TouchDetection();
        case State::EnteringGameOver:
            if (!table.IsPlaying()) hub.SwitchTo(CurrentScene::GameOver);
            return;
        // Any state not named above belongs to the settings panel or to the way back to the menu.
        default: return StepSettings(hub, *hub.screens.pages[CurrentScene::Setting]);
    }
}

}  // namespace

void UncoverLobby(GameManager& hub) {
    hub.screens.menu->MaskOut();
    hub.sounds.LobbyMusic().Play();
    hub.gamePlay_Manager->Music().Stop();
    DeactivateGamePlay(hub);
}

void StepTableRoad(GameManager& hub) {
    switch (hub.currentScene) {
        case CurrentScene::Gameplay: return StepGameplay(hub, *hub.gamePlay_Manager);
        case CurrentScene::GameOver: return StepGameOver(hub);
        default: return StepToTable(hub);
    }
}

}  // namespace game
