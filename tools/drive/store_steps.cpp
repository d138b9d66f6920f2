#include "drive/store_steps.h"

#include <string>

#include "drive/player.h"
#include "drive/steps.h"
#include "engine/scene/camera.h"
#include "engine/scene/object.h"
#include "game/hub/layout.h"

namespace drive {

void OpenStore(Player& player) {
    ReachMenu(player);
    player.Tap("btn_menu_PurchasePage");
    player.WaitFor(game::CurrentScene::Purchase);
}

void OpenStorePage(Player& player, std::string_view page) {
    OpenStore(player);
    player.Tap("btn_purchase_" + std::string(page));
    player.WaitFor(game::CurrentScene::Purchase);
}

void ScrollTo(Player& player, std::string_view path) {
    constexpr int kMostDrags = 12;
    const float scale = game::LayoutScale(player.Engine());
    const engine::Camera& camera = player.Engine().GetCamera();
    for (int drag = 0; drag < kMostDrags; ++drag) {
        const std::vector<engine::Object*> found = FindActive(player.Engine(), path);
        if (!found.empty() && found.front()->Position().x < 6.5F * scale) return;
        player.Drag(camera.WorldToScreenPoint({4 * scale, 0, 0}), camera.WorldToScreenPoint({-scale, 0, 0}));
        player.Wait(0.8F);
    }
    throw Failure("no dragging brings in " + std::string(path));
}

void ScrollAndTap(Player& player, std::string_view path) {
    ScrollTo(player, path);
    player.Tap(path);
}

}  // namespace drive
