/*
 * Checks what the host around the game provides: purchases, a subscription that runs out, a
 * private log, and a start without the server. Both tests restart the player, so the later checks
 * read what was kept in the data folder.
 */
#include <gmock/gmock.h>

#include "app/game.h"
#include "drive/player.h"
#include "drive/steps.h"
#include "engine/storage/files.h"
#include "engine/storage/settings.h"
#include "server/server.h"

namespace drive {
namespace {

TEST(HostJourney, PurchasesAreCreditedAndTheSubscriptionEndsOnTime) {
    Player player;
    ReachMenu(player);
    const auto diamonds = player.Save().Diamond;

    player.Hub().store.Purchase(1);
    player.Hub().store.Subscribe();
    player.Tap("TestStore/Window/Buy");
    player.Wait(1);
    player.Tap("TestStore/Window/Buy");
    player.Wait(1);
    // Allows two seconds because the clock runs on between the purchase and this check.
    EXPECT_NEAR(player.Save().vipExpirationDate - player.Hub().Now(), 30 * record::kSecondsPerDay, 2);

    player.Restart();
    ReachMenu(player);
    EXPECT_EQ(player.Save().Diamond, diamonds + 1300 + 200);
    EXPECT_TRUE(player.Hub().isVIP);
    // Time has passed since the purchase, so 30 more days go beyond the end date.
    player.Clock().Advance(30 * record::kSecondsPerDay);
    player.Wait(1);
    EXPECT_FALSE(player.Hub().isVIP);

    const std::string privateId = player.Engine().GetSettings().GetString("host.playerId");
    EXPECT_THAT(engine::ReadFile(player.DataFolder() / "host.log").value(),
                testing::Not(testing::HasSubstr(privateId)));
}

TEST(HostJourney, AKnownPlayerBootsWhileTheSharedServerIsDown) {
    PlayerSetup setup;
    setup.configuration.game.projectHashKey = "shared key";
    // Held by pointer so that the test can shut the server down while the player lives on. Both
    // sides are given the same key.
    auto server =
        std::make_unique<server::Server>(server::Options{.database = ":memory:", .hashKey = "shared key"});
    setup.configuration.backendUrl = server->Url();
    Player player(setup);
    ReachMenu(player);
    player.Save().Currency = 12'345;
    player.Hub().SaveGame();

    // The address stays configured, so the restart looks for a server that no longer answers and
    // must use the local save.
    server.reset();
    player.Restart();
    ReachMenu(player);
    EXPECT_FALSE(player.Game().Host().HasNetwork());
    EXPECT_EQ(player.Save().Currency, 12'345);
}

}  // namespace
}  // namespace drive
