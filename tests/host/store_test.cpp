/*
 * Checks purchases and subscriptions through the host's test store. A test asks the host for a
 * product, works the TestStore panel by taps, touches or the back key, and then splits the reply
 * into fields. One test passes the receipts on to a real server backend held in memory. The
 * subscription test depends on the time zone that StoreTest sets.
 */
#include <cstdlib>
#include <ctime>

#include <nlohmann/json.hpp>

#include "engine/input/input.h"
#include "engine/scene/camera.h"
#include "engine/scene/world.h"
#include "host_fixture.h"
#include "protocol/form.h"
#include "server/backend.h"

namespace host {
namespace {

using nlohmann::json;
using ::testing::_;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

const std::string kPile = "shop.product.gem.pile";
const std::string kVip = "shop.product.vip";
constexpr int kDay = 24 * 60 * 60;

class StoreTest : public HostTest {
protected:
    // In the POSIX notation "TST-8" lies eight hours ahead of UTC. The base class has already
    // started the first host by the time this runs.
    StoreTest() { UseTimeZone("TST-8"); }
    // The zone belongs to the whole process, so it is set to UTC again for the tests that follow.
    ~StoreTest() override { UseTimeZone("UTC"); }

    static void UseTimeZone(const char* zone) {
        setenv("TZ", zone, 1);
        tzset();
    }

    Texts Status() {
        host->QuerySubscriptionStatus(kReply, {kVip});
        return AnswerFields();
    }
};

// Only "pile" is configured, so the VIP price is the default one, and the unknown "moon" is left
// out of the list. No frame runs before Answered, which must therefore still be false.
TEST_F(StoreTest, PricesComeOnALaterFrameAndOnlyForWhatIsSold) {
    Restart(R"({"prices": {"pile": "NT$30"}})");
    host->QueryIAB(kReply, {kPile, "shop.product.moon", kVip});
    EXPECT_FALSE(Answered());
    EXPECT_THAT(Answers(), ElementsAre(kPile + "<sp>-<sp>NT$30<end>" + kVip + "<sp>-<sp>$4.99"));

    host->IABPurchase(kReply, "shop.product.moon");
    EXPECT_THAT(AnswerFields(), ElementsAre("false", "-", "shop.product.moon"));
}

// The host signs its receipts and the backend checks them under the same kHashKey. Fields 1 and 3
// of a successful reply are the signed payload and its signature.
TEST_F(StoreTest, EveryProductSellsWithAReceiptThatTheServerAccepts) {
    server::Backend backend({.database = ":memory:", .hashKey = kHashKey});
    const auto call = [&](const std::string& token, const std::string& action, const json& fields) {
        const protocol::Form form{
            {"action", action}, {"token", token}, {"version", "1"}, {"payload", fields.dump()}};
        return json::parse(backend.Handle(protocol::EncodeForm(protocol::Signed(form, kHashKey))));
    };
    const std::string token = call("", "user_register", json::object()).at("payload").at("token");

    for (const auto& [product, price] : Config().prices) {
        host->IABPurchase(kReply, "shop." + product);
        EXPECT_THAT(TextAt("TestStore/Window/Goods/Price"), HasSubstr(price));
        Tap("TestStore/Window/Buy");
        const Texts fields = AnswerFields();
        ASSERT_THAT(fields, ElementsAre("true", _, "shop." + product, _));
        const json receipt{{"google_payload", fields[1]}, {"google_signature", fields[3]}};
        EXPECT_EQ(call(token, "purchase_complete", receipt).at("result"), true);
    }
}

// Three purchases wait in turn. The tap on the notice ends none of them, while Cancel, Close and
// the back key end one each.
TEST_F(StoreTest, EveryWayOutCancelsOnceAndNoInputReachesTheGame) {
    for (int purchases = 0; purchases < 3; ++purchases) host->IABPurchase(kReply, kPile);
    Tap("TestStore/Window/Notice");
    Tap("TestStore/Window/Cancel");
    Tap("TestStore/Window/Close");
    Back();
    EXPECT_EQ(Answers(), Texts(3, "false<sp>-<sp>" + kPile));
    EXPECT_EQ(inputSeen, 0);
    EXPECT_FALSE(host->ShowsPanel());

    Back();
    EXPECT_EQ(inputSeen, 1);
}

// A finger already down belongs to the game, so the store waits until it is lifted. In turn, a
// touch that begins outside the button and ends on it buys nothing.
TEST_F(StoreTest, ATouchBelongsWholeToTheGameOrToOneButton) {
    engine::Input& input = engine->GetInput();
    input.FingerDown(0, {1, 1});
    host->IABPurchase(kReply, kPile);
    EXPECT_FALSE(Shown("TestStore"));
    input.FingerUp(0, {1, 1});
    ASSERT_TRUE(Shown("TestStore"));

    const auto buy = engine->GetWorld().Find("Host/TestStore/Window/Buy")->Position();
    input.FingerDown(0, {1, 1});
    input.FingerUp(0, engine->GetCamera().WorldToScreenPoint(buy));
    EXPECT_THAT(Answers(), IsEmpty());
}

TEST_F(StoreTest, ASubscriptionIsRememberedAndCountedFromLocalMidnight) {
    EXPECT_THAT(Status(), ElementsAre(kVip, "false", "0"));
    host->Subscribe(kReply, kVip);
    Back();
    EXPECT_THAT(AnswerFields(), ElementsAre("false", "0", "-", kVip));

    host->Subscribe(kReply, kVip);
    Tap("TestStore/Window/Buy");
    // Adding eight hours before taking the remainder gives the seconds since local midnight. At
    // 10:00 that is 36,000, so a new subscription reports 36,000 + 2,592,000 = 2,628,000. After 29
    // days 122,400 is left, and a day later the subscription has ended.
    const auto sinceMidnight = (engine.clock.UnixSeconds() + 8 * 60 * 60) % kDay;
    EXPECT_THAT(AnswerFields(), ElementsAre("true", std::to_string(sinceMidnight + 30 * kDay), _, kVip, _));

    engine.clock.Advance(29 * kDay);
    Restart();
    EXPECT_THAT(Status(), ElementsAre(kVip, "true", std::to_string(sinceMidnight + kDay)));
    engine.clock.Advance(kDay);
    EXPECT_THAT(Status(), ElementsAre(kVip, "false", "0"));
}

}  // namespace
}  // namespace host
