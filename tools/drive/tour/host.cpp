#include "app/game.h"
#include "drive/tour.h"

namespace drive {

void TourHost(Tour& tour) {
    host::DesktopHost& host = tour.player.Game().Host();
    const auto pictureAndClose = [&](std::string_view name, float seconds = 0.6F) {
        tour.Picture(name, seconds);
        tour.player.Back();
        tour.player.Wait(0.5F);
    };

    host.IABPurchase({}, "pouch");
    pictureAndClose("host_store");
    host.ShowRewardedAd("", {});
    pictureAndClose("host_advertisement", 2.5F);
    host.ShowOfferWall();
    pictureAndClose("host_offers");
    host.Support(tour.player.Save().PlayerName, "284,500", "860");
    pictureAndClose("host_support");

    const game::Texts& texts = tour.player.Hub().texts;
    host.RegisterNotification("tour", "icon", "Pomquill", texts.Text("Notification", "Chest"), 0, 0);
    tour.Picture("host_notification");
}

}  // namespace drive
