/*
 * Checks the client's traffic with its host in both directions. Requests show up as lines in
 * host.calls, and HostSays plays the host's answer, which the client splits at "<sp>" and "<end>"
 * and passes to the listener that asked. The last test has no host and checks the fallback answers
 * instead.
 */
#include <gmock/gmock.h>

#include "device.h"
#include "engine/storage/files.h"

namespace vintrel::testing {
namespace {

using ::testing::ElementsAre;

TEST(Bridge, EachStoreAnswerReachesTheCallerOfItsKind) {
    Device device;
    // Nobody has asked yet, so this answer must be dropped. If it were kept for the purchase
    // below, Take would find two calls of "ok".
    device.HostSays("onPurchaseItem", "true<sp>-<sp>unasked");
    // Forgets what the client asked of the host while starting up.
    device.host.calls.clear();
    device->PurchaseItem(device.Inbox(), "ok", "pile");
    device->SubscribeItem(device.Inbox(), "failed", "vip");
    device->QueryItems(device.Inbox(), "other", {"pile"});
    // Has no listener. Its answer must reach nobody, least of all "ok", which is waiting for the
    // purchase.
    device->QuerySubscription({}, "ok", {"vip"});
    EXPECT_THAT(device.host.calls,
                ElementsAre("IABPurchase onPurchaseItem pile", "Subscribe onSubscribeItem vip",
                            "QueryIAB onQueryItems", "QuerySubscriptionStatus onQuerySubscription"));

    // The answers come in a different order from the requests, so only the method name can match
    // them up.
    device.HostSays("onQuerySubscription", "vip<sp>true<sp>9");
    // Splits into four pieces, of which the empty one is dropped, leaving three fields.
    device.HostSays("onPurchaseItem", "true<sp><sp>-<sp>pile");
    device.HostSays("onSubscribeItem", "");
    // Empty rows are dropped in the same way: of the five pieces around "<end>", two remain.
    device.HostSays("onQueryItems", "<end>a<sp>b<end><end>c<end>");
    EXPECT_EQ(device.Take<Fields>(), (Fields{"true", "-", "pile"}));
    EXPECT_EQ(device.Take<Fields>("failed"), Fields{});
    EXPECT_EQ(device.Take<Rows>("other"), (Rows{{"a", "b"}, {"c"}}));
}

TEST(Bridge, AnOfferRewardIsNotTakenByAMessageRequest) {
    Device device;
    device->ShowOfferWall(device.Inbox(), "ok");
    device->GetLobbyPopupMessage(device.Inbox(), "other", true);
    device->GetInGameAlertMessage(device.Inbox(), "failed");
    // Not a number, so it must not reach the listener; Take expects 25 to be the only call.
    device.HostSays("onOfferWallReceive", "lots");
    device.HostSays("onOfferWallReceive", "25");
    EXPECT_EQ(device.Take<int>(), 25);

    // A message needs four fields that are not empty. The second text has four pieces but only
    // three with content, so the listener gets none at all.
    const std::pair<const char*, std::size_t> messages[] = {
        {"", 0}, {"a<sp>b<sp><sp>d", 0}, {"a<sp>b<sp>c<sp>d", 4}};
    for (const auto& [text, fields] : messages) {
        // All three texts answer the one request made above, so its listener has to stay in place
        // between them.
        device.HostSays("onGetLobbyPopupMessage", text);
        EXPECT_EQ(device.Take<Fields>("other").size(), fields) << text;
    }
}

TEST(Bridge, OnlyTheLatestAdvertisementsHandlerIsRewarded) {
    Device device;
    std::string rewarded;
    device->ShowRewardedInterstitialAd();
    device->AdRewardEvent.Add([&] { rewarded += "first"; });
    device->ShowRewardedAd("end");
    device->AdRewardEvent.Add([&] {
        // The handler removes itself while it runs and then still uses its captures, so the event
        // must keep it alive until it returns.
        device->AdRewardEvent.Clear();
        rewarded += "second";
    });
    EXPECT_EQ(device.host.calls.back(), "ShowRewardedAd end onRewardedAdReward");
    device.HostSays("onRewardedAdReward", "");
    EXPECT_EQ(rewarded, "second");
    // No frame has run in this test, so the clock has not moved and the times are exactly equal.
    EXPECT_EQ(device->LastRewardedInterstitialAdTime(), device.engine.clock.Now());
}

TEST(Bridge, ALoadedInterstitialIsReadyUntilItCloses) {
    Device device;
    device->LoadInterstitialAd("publisher", device.Inbox(), "ok", "failed", "other");
    device.HostSays("onAdLoadedSuccess", "");
    device.Take();
    EXPECT_TRUE(device->IsInterstitialAdReady());
    device.HostSays("onAdClosed", "");
    device.Take("other");
    EXPECT_FALSE(device->IsInterstitialAdReady());
}

TEST(Bridge, RequestsReachTheHostInItsOrderOfArguments) {
    Device device;
    const engine::Picture picture{1, 1, {1, 2, 3, 255}};
    const auto file = device.engine->GetFolders().data / "share.png";
    device.host.calls.clear();
    device->ReportScore(1500.5, "board");
    device->RegisterNotification("4001", "title", "body", 60, 86400);
    device->Share("title", "text");
    // Without a picture nothing is written, and the host gets an empty path.
    EXPECT_FALSE(exists(file));
    device->Share("title", "text", &picture);
    // Only a recognised value may reach the host, in upper or lower case, so these two answers
    // lead to one SetDebug call.
    device.HostSays("onDebugLogRequest", "maybe");
    device.HostSays("onDebugLogRequest", "TRUE");

    EXPECT_THAT(
        device.host.calls,
        ElementsAre("GPGSReportScore board 1500.5", "RegisterNotification 4001 app_icon title body 60 86400",
                    "Share title text ", "Share title text " + file.string(), "SetDebug true"));
    EXPECT_EQ(engine::DecodePicture(engine::ReadFile(file).value())->pixels, picture.pixels);
    EXPECT_EQ(device->getVersionWithoutDot(), "1210");
}

TEST(Bridge, WithoutAHostTheFallbacksAnswer) {
    Device device("http://127.0.0.1:1/", false);
    device.setup.storePageAddress = "https://example.org/?id=";
    // The client receives the setup when it is created, so the changed address is put to use by a
    // restart.
    device.Restart();
    EXPECT_FALSE(device->HasRewardedAd());
    EXPECT_TRUE(device->GetInGameAlertMessage().empty());
    EXPECT_EQ(device->GetAppURL("other"), "https://example.org/?id=other");
    device->LoadInterstitialAd("publisher", device.Inbox(), "ok", "failed", "other");
    device.Take("failed");
    device->QueryPlatformFriends(device.Inbox(), "ok");
    EXPECT_TRUE(device.Take<Vintrel::Users>().empty());
}

}  // namespace
}  // namespace vintrel::testing
