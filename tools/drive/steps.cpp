#include "drive/steps.h"

#include "drive/player.h"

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

}  // namespace drive
