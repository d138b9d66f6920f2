#include "drive/store_steps.h"
#include "drive/tour.h"

namespace drive {
namespace {

void TourDiamonds(Tour& tour) {
    OpenStorePage(tour.player, "Diamond");
    tour.Picture("store_diamonds");
    ScrollTo(tour.player, "6/btn_Buy");
    tour.Picture("store_diamonds_end");
    OpenStorePage(tour.player, "Diamond");
    tour.player.Tap("1/btn_Buy");
    tour.player.Tap("TestStore/Window/Buy");
    tour.player.WaitForBox();
    tour.Picture("store_subscribed");
    tour.player.Tap("btn_pop_No");
    tour.Picture("store_diamonds_member");
}

void TourItems(Tour& tour) {
    OpenStorePage(tour.player, "Other");
    tour.Picture("store_items");
    tour.PictureBox("Item_2/btn_Exchange", "store_item_question");
    tour.PictureBox("Item_5/btn_Exchange", "store_item_needless");
    ScrollTo(tour.player, "Item_6/btn_Exchange");
    tour.Picture("store_items_end");
}

void TourFrames(Tour& tour) {
    Player& player = tour.player;
    OpenStorePage(player, "Frame");
    tour.Picture("store_frames_special");
    player.Tap("btn_Frames_Next");
    player.Tap("btn_Frames_Next");
    player.Wait(1);
    tour.PictureBox("1_2/btn_purchase_buyframe", "store_frame_question");
    for (const char* button : {"1_2/btn_purchase_buyframe", "1_3/btn_purchase_buyframe"}) {
        player.Tap(button);
        player.Tap("btn_pop_Yes");
    }
    tour.Picture("store_frames_owned");
    player.Tap("btn_Frames_Next");
    tour.Picture("store_frames_locked", 1);
}

}  // namespace

void TourStore(Tour& tour) {
    OpenStore(tour.player);
    tour.Picture("store");
    OpenStorePage(tour.player, "Coin");
    tour.Picture("store_coins");
    tour.PictureBox("1/btn_Exchange", "store_exchange_question");
    tour.PictureBox("5/btn_Exchange", "store_too_few_diamonds");
    TourDiamonds(tour);
    TourItems(tour);
    TourFrames(tour);
}

}  // namespace drive
