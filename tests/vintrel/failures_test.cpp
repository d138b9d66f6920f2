/*
 * Checks what the player meets when the gateway refuses, the account does not fit or the network
 * is down. Each test arranges a fault in the gateway or the fake host, makes a request, and then
 * follows the pop-up, the answer to the listener, the quit request and the calls to the host.
 * Button indexes passed to answer follow the order of the pop-up's buttons.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "device.h"
#include "engine/scene/world.h"
#include "engine/storage/resources.h"
#include "gateway.h"

namespace vintrel::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

constexpr char kKeptSave[] = R"({"coins":5})";
constexpr char kStorePage[] = "OpenAddress market://details?id=org.pomquill";

class Failures : public ::testing::Test {
protected:
    // Quitting is only a request to the engine, so the test can go on and look at the state left
    // behind.
    bool Quit() { return device.engine->QuitRequested(); }

    // Declared before the device, which needs its address and must be destroyed while the gateway
    // still exists.
    Gateway gateway;
    Device device{gateway.Url()};
};

TEST_F(Failures, EveryMessageHasBothLanguages) {
    const nlohmann::json messages = device.engine->GetResources().ReadJson("GambleMessage.json")["Message"];
    EXPECT_EQ(messages.size(), 14U);
    for (const auto& [key, texts] : messages.items()) {
        // A missing language reads as an empty text and fails as well.
        EXPECT_FALSE(texts.value("EN_US", "").empty() || texts.value("ZH_TW", "").empty()) << key;
    }
    device->SetLanguageSetting(Language::ZH_TW);
    EXPECT_EQ(device.Gamble().getMessage("TEXT_BUTTON_RETRY"), "重試");
}

TEST_F(Failures, EachRefusalLeadsWhereItShould) {
    const struct {
        const char* text;
        const char* popup;
        bool quits;
        const char* hostCall;
    } cases[] = {
        {"sign_sign_1", nullptr, false, nullptr},
        {"common_5", "maintenance", false, nullptr},
        {"purchase_complete_2", nullptr, true, nullptr},
        {"common_3", "no longer supported", true, kStorePage},
        {"common_1", "uid: 0\ncode: common_1", true, "ReportCrash"},
        {"unheard_of", "uid: 0\ncode: unheard_of", true, "ReportCrash"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.text);
        // Several cases ask the engine to quit, and a new engine starts without that request.
        device.Restart();
        device.host.calls.clear();
        gateway.Refuse("sign_info", test.text);
        device.Gamble().QueryGambleSignIn(device.Target());
        if (test.popup) {
            const Device::Popup popup = device.TakePopup();
            EXPECT_THAT(popup.message, HasSubstr(test.popup));
            // The quit must wait for the button, so that the player can read the message first.
            EXPECT_FALSE(Quit());
            popup.answer(0);
        }
        // A case either quits or answers false and keeps running. For "common_5" the listener
        // hears false after the button; for "purchase_complete_2" the quit comes without any
        // pop-up.
        EXPECT_TRUE(test.quits ? device.RunUntil([&] { return Quit(); }) : !device.Take<bool>() && !Quit());
        EXPECT_EQ(device.host.calls, test.hostCall ? Fields{test.hostCall} : Fields{});
    }
}

TEST_F(Failures, AnUnknownTokenErasesTheRecordOnlyAfterACopyIsKept) {
    // Plants a token that the gateway never issued, together with a save that would be lost if the
    // record were simply erased.
    device->ChangeGameFile([](FileData& file) { file = {.gameToken = "forgotten", .gameData = kKeptSave}; });
    // Ignoring connection errors does not silence this refusal: the pop-up is still expected.
    device.Gamble().QueryGambleTreasure(device.Target(ConnectionErrors()));
    device.TakePopup().answer(0);
    EXPECT_TRUE(Quit());

    device.Restart();
    EXPECT_EQ(device->GetGameData(), "{}");
    EXPECT_THAT(device.KeptCopies(), ElementsAre(HasSubstr(kKeptSave)));
    // With the forgotten token gone from the record, the device can log in as a new player.
    EXPECT_TRUE(device.Login());
}

TEST_F(Failures, AnotherPlatformUserSendsTheRecordHomeBeforeItIsErased) {
    ASSERT_TRUE(device.Login());
    device->SaveGameData(kKeptSave);
    // From here on the host reports a different platform user from the one who logged in above.
    device.host.signIn = "another,Bob,";
    device.Gamble().Login(device.Target());
    const Device::Popup popup = device.TakePopup();
    EXPECT_THAT(popup.message, HasSubstr("different account"));
    popup.answer(0);
    EXPECT_TRUE(Quit());
    device.Restart();
    EXPECT_EQ(device->GetGameData(), "{}");
    EXPECT_THAT(device.KeptCopies(), ElementsAre(HasSubstr(kKeptSave)));

    // A second device has its own data folder and the original sign-in, so it can have the save
    // only from the gateway. This shows that the record was uploaded before it was erased.
    Device owner(gateway.Url());
    ASSERT_TRUE(owner.Login());
    EXPECT_EQ(owner->GetGameData(), kKeptSave);
}

TEST_F(Failures, ANewVersionCanBePutOffOrFetched) {
    gateway.Answer("system_check_version", R"({"result": true, "payload": {"has_new_version": true}})");
    device.Gamble().Login(device.Target());
    const Device::Popup popup = device.TakePopup();
    EXPECT_THAT(popup.buttons, ElementsAre("Later", "Update"));
    // "Later" lets the same login go on to success.
    popup.answer(0);
    EXPECT_TRUE(device.Take<bool>());

    // The same offer can also come as a refusal; this time "Update" opens the store page and
    // quits.
    gateway.Refuse("system_check_version", "ERROR_SUGGEST_UPDATE");
    device.Gamble().Login(device.Target());
    device.TakePopup().answer(1);
    EXPECT_EQ(device.host.Count(kStorePage), 1);
    EXPECT_TRUE(Quit());
}

TEST_F(Failures, ANewPlayerOfflineMayRetryOrClose) {
    device.host.online = false;
    device.Gamble().Login(device.Target());
    // Retries while still offline, which must bring the pop-up back and not end the login.
    device.TakePopup().answer(0);
    const Device::Popup again = device.TakePopup();
    EXPECT_THAT(again.buttons, ElementsAre("Retry", "Close"));
    device.host.online = true;
    again.answer(0);
    EXPECT_TRUE(device.Take<bool>());

    device.host.online = false;
    // A purchase check offers the same choice, and here "Close" is taken.
    device.Gamble().VerifyPurchase("receipt", "signature", device.Target());
    device.TakePopup().answer(1);
    EXPECT_TRUE(Quit());
}

TEST_F(Failures, NoNetworkAnswersFalseWhenSkippedOrNotALogin) {
    device.host.online = false;
    // First way to get a plain false: the caller lists the error as ignored, so no pop-up appears.
    device.Gamble().Login(device.Target({ERROR_CODE_NETWORK_NOT_REACHABLE}));
    EXPECT_FALSE(device.Take<bool>());
    // Second way: the target carries no message box to show one with.
    device.Gamble().Login({.listener = device.Inbox(), .callback = "ok"});
    EXPECT_FALSE(device.Take<bool>());
    // Third way: this request is not a login, so it fails quietly even with a message box.
    device.Gamble().QueryRandomUser(device.Target());
    EXPECT_FALSE(device.Take<bool>());

    // The purchase check does ask. The network returns before the retry, which then ends with an
    // answer and not with another pop-up.
    device.Gamble().VerifyPurchase("receipt", "signature", device.Target());
    device.host.online = true;
    device.TakePopup().answer(0);
    EXPECT_FALSE(device.Take<bool>());
    // The offline logins stopped before their first request, and the retried purchase check makes
    // no version check of its own.
    EXPECT_TRUE(gateway.Seen("system_check_version").empty());
}

TEST_F(Failures, APackIsReleasedAlsoWhenItsListenerIsGone) {
    ASSERT_TRUE(device.Login());
    device.Gamble().QueryGambleTreasure(device.Target());
    // Removes the listener while the request is still out, so the answer finds nobody to call.
    device.engine->GetWorld().DestroyImmediate(*device.Inbox());
    EXPECT_TRUE(device.RunUntil([&] { return device.Gamble().GetObject().Children().empty(); }));
    // The reward must be taken over even though no listener heard of it.
    EXPECT_GT(device.Gamble().TreasureReward(), 0);
}

}  // namespace
}  // namespace vintrel::testing
