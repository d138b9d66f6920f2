#include "drive/steps.h"

#include "drive/player.h"
#include "game/hub/screens.h"
#include "game/lobby/frame/scroll_list.h"

namespace drive {

using game::CurrentScene;
using game::State;

void ReachMenu(Player& player) {
    const auto& hub = player.Hub();
    const auto listens = [&] { return hub.sceneState == State::Listening || hub.messages.Showing(); };
    constexpr int kMostPresses = 12;
    for (int press = 0; press < kMostPresses; ++press) {
        player.WaitUntil("a screen that listens", listens, 60);
        if (player.Listens(CurrentScene::Menu)) return;
        player.Back();
    }
    player.WaitFor(CurrentScene::Menu);
}

void Enter(Player& player, CurrentScene screen) {
    player.Hub().SceneTransition(screen);
    player.WaitFor(screen);
}

void Enter(Player& player, CurrentScene screen, game::Page page) {
    game::GameManager& hub = player.Hub();
    hub.currentDailyPage = hub.currentPage = hub.currentUpgradePage = page;
    Enter(player, screen);
}

void PlaceList(Player& player, float position) {
    game::GameManager& hub = player.Hub();
    hub.screens.pages[hub.currentScene]->CurrentList()->JumpTo(position);
    // Long enough for the words of the cards that now meet an edge to have faded out, or in.
    constexpr float kWordsFade = 0.3F;
    player.Wait(kWordsFade);
}

}  // namespace drive
