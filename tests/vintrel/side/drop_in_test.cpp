#include <gmock/gmock.h>

#include "archive.h"
#include "device.h"
#include "engine/scene/scenes.h"
#include "engine/storage/files.h"
#include "gateway.h"
#include "host/desktop_host.h"
#include "server/server.h"
#include "vintrel/drop_in/vintrel_template.h"

namespace vintrel::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

/// A game that notes what the flow asks of it.
struct StandInGame final : IVintrelBehavior {
    void setGameHasControl(bool on) override { hasControl = on; }
    void setConnectingAnimation(bool on) override { connecting = on; }
    void popupMessage(const std::string& message, const std::vector<std::string>& buttons,
                      const Listener& listener, const std::string& callback) override {
        box = {message, buttons, {listener, callback}};
    }
    void onSynchroDataWithServer(const std::string& data) override { calls.push_back("data " + data); }
    void onCheckVersionEnd() override { calls.emplace_back("checked"); }
    void onAssetBundleDownloading(float progress) override {
        calls.push_back(fmt::format("progress {}", progress));
    }
    void onAssetBundleDownloadEnd() override { calls.emplace_back("downloaded"); }
    void customizeMissionWall(VintrelMissionWall& wall) override {
        calls.emplace_back(wall.GetObject().ActiveSelf() ? "wall" : "hidden wall");
    }
    void gainMissionReward(int prize) override { calls.push_back(fmt::format("reward {}", prize)); }
    void buyDiamond(const Listener&, const std::string&, const std::string&) override {}
    void onMissionWallEnd() override {}

    // A stale popup or control that was never taken also counts as settled, so a wait begun in
    // that state ends at once.
    bool IsSettled() const { return hasControl || box; }
    // The box is emptied before the answer goes out, so a popup opened by the callback itself is
    // kept. With no popup open, value() throws.
    void Press(int button) { std::exchange(box, {}).value().answer(button); }

    bool hasControl = true;
    bool connecting = false;
    std::optional<Device::Popup> box;
    std::vector<std::string> calls;
};

VintrelTemplate& Place(engine::Engine& engine, const std::string& hashKey) {
    RegisterDropInComponents(engine, hashKey);
    engine.GetScenes().Instantiate("prefabs/VintrelTemplate");
    return *VintrelTemplate::Instance(engine);
}

TEST(DropIn, RunsFromVersionCheckToRatingAgainstTheRealServerAndHost) {
    const engine::TemporaryFolder folder;
    ASSERT_TRUE(engine::WriteFile(folder.Path() / "cards.tar", Archive(Member("back", "red"))));
    server::Options options = BackendOptions();
    options.bundles = {{"cards", "/bundles/cards.tar", 1}};
    options.bundleFolder = folder.Path();
    const server::Server server(options);
    StandInGame game;
    engine::testing::TestEngine engine;
    host::DesktopHost host(*engine, {.hashKey = options.hashKey});
    Vintrel& client = Vintrel::Create(*engine, {.host = &host, .baseAddress = server.Url()});
    const auto settle = [&] { EXPECT_TRUE(engine.RunUntil([&] { return game.IsSettled(); })); };

    VintrelTemplate& flow = Place(*engine, options.hashKey);
    // The duplicate does not last: its listener reads false once the engine has run, while the
    // first instance goes on serving the flow.
    const Listener second = engine->GetScenes().Instantiate("prefabs/VintrelTemplate");
    flow.ActivateCheckVersion(game);
    // Control is already gone when the activation returns. Otherwise settle() would see the
    // initial true and not wait.
    EXPECT_TRUE(!game.hasControl && game.connecting);
    settle();
    EXPECT_TRUE(client.IsBindingLoginID());
    EXPECT_FALSE(second);
    // The repeated check ends with "checked" but brings no second "data {}", as the list of calls
    // at the end shows.
    flow.ActivateCheckVersion(game);
    settle();

    flow.ActivateDownloadAssetBundle(game);
    settle();
    EXPECT_EQ(game.box.value().message, flow.getMessage("INFO_DOWNLOAD"));
    game.Press(0);
    settle();
    EXPECT_TRUE(client.HasAnyAssetBundle());

    flow.ActivateRating(game);
    EXPECT_TRUE(host.ShowsPanel()) << "the host tells that no store page is configured";
    // The rating comes between 1.9 and 2.1 seconds after its activation, so the two runs stand on
    // either side of the delay.
    engine.Run(1.9F);
    EXPECT_FALSE(client.IsRatingApp());
    engine.Run(0.2F);
    EXPECT_TRUE(client.IsRatingApp());
    EXPECT_THAT(game.calls, ElementsAre("data {}", "checked", "checked", "progress 1", "downloaded",
                                        "hidden wall", "reward 0"));
    EXPECT_TRUE(game.hasControl && !game.connecting);
    // The host was declared after the engine and is destroyed before it, though the client holds a
    // pointer to it. Shutting down here happens while both are alive.
    engine->Shutdown();
}

class DropInTrouble : public ::testing::Test {
protected:
    void Settle() {
        // A failed ASSERT leaves just this helper; the test that called it carries on.
        ASSERT_TRUE(device.RunUntil([&] { return game.IsSettled(); }));
    }

    void CheckVersion() {
        flow.ActivateCheckVersion(game);
        Settle();
    }

    void Press(const std::string& expectedKey, int button) {
        EXPECT_EQ(game.box.value().message, flow.getMessage(expectedKey));
        EXPECT_FALSE(game.connecting);
        game.Press(button);
    }

    // The members depend on this order: the device needs the gateway's address, and the flow needs
    // the device's engine and the key.
    const std::string hashKey = kHashKey;
    StandInGame game;
    Gateway gateway;
    Device device{gateway.Url()};
    VintrelTemplate& flow = Place(*device.engine, hashKey);
};

TEST_F(DropInTrouble, RetriesWithoutANetworkAndStartsAfreshForAnotherUser) {
    device.host.online = false;
    CheckVersion();
    EXPECT_THAT(game.box->buttons, ElementsAre("重試", "關閉"));
    // The network has to be back before the button is pressed, because button 0 tries again.
    device.host.online = true;
    Press("ERROR_NO_NETWORK", 0);
    Settle();
    const std::string token = device->GameFile().gameToken;

    // Another account meets the game file of the first one. Button 0 then starts afresh, which
    // shows in a new game token and no request to quit.
    device.host.signIn = "platform-secret-2,Bob,";
    CheckVersion();
    Press("ERROR_ID", 0);
    Settle();
    EXPECT_TRUE(game.hasControl && device->IsBindingLoginID());
    EXPECT_NE(device->GameFile().gameToken, token);
    EXPECT_FALSE(device.engine->QuitRequested());
}

TEST_F(DropInTrouble, ARefusalIsShownAndEndsTheGame) {
    gateway.Refuse("system_ping", "common_1");
    CheckVersion();
    EXPECT_THAT(game.box->message, HasSubstr("common_1"));
    // The box is dropped without an answer. Left in place, it would make the next CheckVersion
    // count as settled before the new refusal arrived.
    game.box.reset();
    gateway.Refuse("system_ping", "common_5");
    CheckVersion();
    EXPECT_EQ(std::exchange(game.box, {})->message, flow.getMessage(""));

    gateway.Refuse("system_ping", "common_3");
    CheckVersion();
    EXPECT_FALSE(device.engine->QuitRequested());
    Press("ERROR_OLD_VERSION", 0);
    EXPECT_EQ(device.host.Count("OpenAddress market://details?id=org.pomquill"), 1);
    EXPECT_TRUE(device.engine->QuitRequested());
}

TEST_F(DropInTrouble, AFailedListLetsTheGameGoOnButADeclinedDownloadEndsIt) {
    gateway.Refuse("game_content", "unheard_of");
    flow.ActivateDownloadAssetBundle(game);
    Settle();
    EXPECT_THAT(game.calls, ElementsAre("downloaded"));

    // With a bundle to fetch, the flow asks first, and button 1 declines. The refused list above
    // reached "downloaded" with no popup.
    gateway.Answer("game_content",
                   R"({"result":true,"payload":{"data":[{"key":"a","url":"/a","version":1}]}})");
    flow.ActivateDownloadAssetBundle(game);
    Settle();
    Press("INFO_DOWNLOAD", 1);
    EXPECT_TRUE(device.engine->QuitRequested());
}

TEST_F(DropInTrouble, RepliesWaitForABehaviourAndTheLastOneGivenHearsThem) {
    for (const char* reply : {"logout", "onCheckVersionSuccess", "onUploadFailed", "onRateReward"})
        flow.GetObject().SendMessage(reply);

    // The rating starts for one game and the wall for another, yet the calls of both land in the
    // one given last.
    StandInGame first;
    flow.ActivateRating(first);
    flow.ActivateMissionWall(game);
    EXPECT_FALSE(game.hasControl);
    device.engine.Run(2.1F);
    EXPECT_THAT(game.calls, ElementsAre("wall", "wall", "reward 0"));
    EXPECT_TRUE(first.calls.empty());
}

TEST_F(DropInTrouble, LoggingOutAsksAgainWhenTheUploadFails) {
    CheckVersion();
    const auto logOut = [&] {
        flow.GetObject().SendMessage("logout");
        // The popup is open as soon as the message has been sent, so no settling is needed before
        // this press.
        Press("INFO_LOGOUT", 0);
        Settle();
    };
    gateway.Refuse("user_update", "common_5");
    logOut();
    // Button 1 gives up the logout: the user stays bound and control is back without another wait.
    Press("INFO_UPLOAD_FAILED", 1);
    EXPECT_TRUE(game.hasControl && device->IsBindingLoginID());
    gateway.Release();
    logOut();
    EXPECT_TRUE(game.hasControl && !device->IsBindingLoginID());
}

}  // namespace
}  // namespace vintrel::testing
