/*
 * Runs the game's frame and ties named answers from the backend and the host to the code that
 * handles them. Awake prepares the sound sources, the standing textures and the answers; Update
 * then goes through the day change, input, the store and the background checks before it steps the
 * scene. The step goes to the boot, menu, table or page code by currentScene. While a message box
 * shows, the scene step and the wait for the host are both held, though answers can still arrive
 * and change the state.
 */
#include "game/flow/scene_control.h"

#include <fmt/core.h>

#include "engine/clips/animation.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "game/flow/back_key.h"
#include "game/flow/boot_road.h"
#include "game/flow/menu_cycle.h"
#include "game/flow/page_queries.h"
#include "game/flow/table_road.h"
#include "game/flow/version_control.h"
#include "game/hub/advertisements.h"
#include "game/hub/game_manager.h"
#include "game/hub/new_day.h"
#include "game/hub/notifications.h"
#include "game/hub/texture_loading.h"
#include "vintrel/vintrel.h"

namespace game {
namespace {

constexpr float kHostPatienceSeconds = 5;

// Touch allows only pop-up detection in these states, even when canTouch is true.
bool IsWaiting(State state) {
    return state == State::TextureLoading || state == State::WaitingForCallBack ||
           state == State::WaitingForSignIn || state == State::WaitingForUpgrade;
}

void RandomUser(GameManager& hub, bool success) {
    hub.isQuering = false;
    hub.screens.table->SetOpponents(success);

    // The opponents are set wherever the answer finds the player, but only a Level or Daily page
    // still waiting goes on to the table, with or without success.
    const bool onTheWay = hub.currentScene == CurrentScene::Level || hub.currentScene == CurrentScene::Daily;
    if (onTheWay && hub.sceneState == State::WaitingForCallBack) hub.sceneState = State::EnteringGamePlay;
}

}  // namespace

void SceneControl::Awake() {
    engine::Object& object = GetObject();
    hub_.gameManager_Obj = object;
    hub_.loading_Anim = object.Require<engine::Animation>("Loading_Anchor/Loading");
    hub_.sounds.SetLobbySources(object.Require<engine::AudioSource>("Music"),
                                object.Require<engine::AudioSource>("Effects"));
    for (const std::string_view set : kStandingSets) LoadBulkTextures(GetEngine(), set);
    // Cleared at the start; OnFocus, OnPause and OnQuit register them again.
    CancelAllNotifications(hub_);
    ExposeAnswers();
}

// The names must match those that the requests give for their replies, such as the reply column of
// kQueries. A name changed on one side alone would leave its page in WaitingForCallBack.
void SceneControl::ExposeAnswers() {
    Expose<bool>("OnLoginSuccess", [this](bool ok) { OnLoginSuccess(hub_, ok); });
    Expose<bool>("Treasure", [this](bool ok) { Treasure(hub_, ok); });
    Expose("OnPlatformNameTaken", [this] { OnPlatformNameTaken(hub_); });
    Expose<bool>("RequestSignInSuccess", [this](bool ok) { RequestSignInSuccess(hub_, ok); });
    Expose<bool>("RequestLeaderboardsSuccess",
                 [this](bool ok) { OnPageAnswer(hub_, CurrentScene::Leaderboard, ok); });
    Expose<bool>("RequestFriendSuccess", [this](bool ok) { OnPageAnswer(hub_, CurrentScene::Friend, ok); });
    Expose<bool>("onRandomUserQuery", [this](bool ok) { RandomUser(hub_, ok); });

    Expose<Store::Fields>("OnMessageCallBack",
                          [this](const auto& fields) { OnMessageCallBack(hub_, fields); });
    Expose<int>("OnMissionWallBack", [this](int diamonds) { OnMissionWallBack(hub_, diamonds); });
    Expose<Store::Fields>("onPurchaseItem",
                          [this](const auto& answer) { hub_.store.onPurchaseItem(answer); });
    Expose<Store::Fields>("onSubscribeItem",
                          [this](const auto& answer) { hub_.store.onSubscribeItem(answer); });
    Expose<Store::Rows>("onQuerySubscription",
                        [this](const auto& rows) { hub_.store.onQuerySubscription(rows); });
    Expose<Store::Rows>("onQueryItems", [this](const auto& rows) {
        hub_.store.onQueryItems(rows);
        // During the boot's version check this answer is what the boot waits for; at other times
        // it only reaches the store.
        if (hub_.IsAt(CurrentScene::Init, State::VersionCheck)) VersionUpdate(hub_);
    });
}

void SceneControl::Start() {
    // Trouble during the splash had no box to show in.
    if (hub_.messages.Showing()) hub_.messages.Present();
}

void SceneControl::Update() {
    DebugMode();
    // Before the table's step, which may count a game.
    if (hub_.bootupComplete && TurnDay(hub_)) hub_.screens.menu->UpdateIcons();
    Touch();
    if (GetEngine().GetInput().BackPressed()) BackButton(hub_);
    if (hub_.currentScene != CurrentScene::Init) hub_.store.OtherPuchaseCheck();
    // Unscaled time keeps these waits in real seconds, whatever the game's time scale.
    renameCheck_.Update(GetEngine().Time().unscaledDelta);
    copiesCheck_.Update(GetEngine().Time().unscaledDelta);
    if (!hub_.messages.Showing()) AwaitHost();
    // Asked a second time because AwaitHost may have raised a box, which must hold the step in
    // this same frame.
    if (!hub_.messages.Showing()) Step();
}

void SceneControl::DebugMode() {
    // The exchange stores the new scene and gives back the old one, so a line is logged on a
    // change and not on every frame.
    if (std::exchange(debugScene_, hub_.currentScene) != hub_.currentScene)
        hub_.Backend().DebugLog(fmt::format("Current Scene = {}", NameOf(debugScene_)));
    if (std::exchange(debugState_, hub_.sceneState) != hub_.sceneState)
        hub_.Backend().DebugLog(fmt::format("Current State = {}", NameOf(debugState_)));
}

void SceneControl::Touch() {
    const auto& router = hub_.screens.router;
    // At the table with the settings closed, and nothing blocking touch, neither detection runs.
    if (!hub_.canTouch || hub_.messages.Showing() || IsWaiting(hub_.sceneState)) {
        router->PopUpDetection();
    } else if (hub_.currentScene != CurrentScene::Gameplay || hub_.isSettingActive) {
        router->TouchDetection();
    }
}

void SceneControl::AwaitHost() {
    const bool forPrices = hub_.IsAt(CurrentScene::Init, State::VersionCheck);
    const bool forMessage = hub_.IsAt(CurrentScene::Menu, State::WaitingForCallBack);
    // Adds up only during the two waits and falls back to 0 outside them. With frames of 0.5 s,
    // the tenth reaches 5 and the game goes on without the host.
    hostSilence_ = forPrices || forMessage ? hostSilence_ + GetEngine().DeltaTime() : 0;
    if (hostSilence_ < kHostPatienceSeconds) return;

    // Goes on as if the host had answered: the version check without prices, the menu with empty
    // fields.
    forPrices ? VersionUpdate(hub_) : OnMessageCallBack(hub_, {});
}

void SceneControl::Step() {
    switch (hub_.currentScene) {
        case CurrentScene::Init: return StepBootRoad(hub_);
        case CurrentScene::Menu: return StepMenu(hub_);
        case CurrentScene::Gameplay:
        case CurrentScene::GameOver: return StepTableRoad(hub_);
        default: return pages_.Step();
    }
}

void SceneControl::OnFocus(bool /*focused*/) {
    // The flag is ignored, so gaining and losing focus both register the notifications.
    RegisterNotifications(hub_);
}

void SceneControl::OnPause(bool /*paused*/) {
    RegisterNotifications(hub_);
}

void SceneControl::OnQuit() {
    RegisterNotifications(hub_);
}

}  // namespace game
