#include <cmath>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/core/clock.h"
#include "vintrel/ios/vintrel_sdk_ios_bridging.h"
#include "vintrel/numbers/vintrel_double.h"

namespace vintrel::testing {
namespace {

using ::testing::EndsWith;
using ::testing::ThrowsMessage;

TEST(IosBridge, WithoutItsHostNamesTheMissingEntryPoint) {
    engine::Log log;
    const VintrelSDKIOSBridging bridge(log);
    EXPECT_THAT([&] { bridge.ShowAd(); },
                ThrowsMessage<ios::EntryPointNotFound>(EndsWith("IOSBridge_ShowAd")));
    EXPECT_THAT([&] { bridge.GetAppName(); },
                ThrowsMessage<ios::EntryPointNotFound>(EndsWith("IOSBridge_GetDisplayName")));
    // These two calls need no entry point and therefore pass without a host.
    EXPECT_NO_THROW(bridge.Initialization());
    EXPECT_NO_THROW(bridge.ConfirmLobbyPopupMessage());
}

TEST(IosBridge, GivesAHostItsReplyNamesAndPlainArguments) {
    // A C function has no other way to tell what it was given.
    static std::string given;
    // The unary plus turns each captureless lambda into a plain function pointer, which can be
    // cast to void*. The signatures must match what the bridge casts back to.
    const std::map<std::string, void*> host{
        {"IOSBridge_QueryIAB", reinterpret_cast<void*>(+[](const char* reply, const char* ids) {
             given = fmt::format("{} {}", reply, ids);
         })},
        {"IOSBridge_CompleteZone",
         reinterpret_cast<void*>(+[](int zone, double score) { given = fmt::format("{} {}", zone, score); })},
        {"IOSBridge_GetIMEI", reinterpret_cast<void*>(+[]() -> const char* { return "device"; })},
    };
    engine::Log log;
    // Log entries go to the same string, which is how the last check sees that the identifier was
    // logged.
    log.Subscribe([](const engine::LogEntry& entry) { given = entry.condition; });
    const VintrelSDKIOSBridging bridge(log, [&](const std::string& entry) { return host.at(entry); });
    bridge.QueryIAB({"a", "b"});
    // Each id is followed by the separator, including the last.
    EXPECT_EQ(given, "onQueryItems a<sp>b<sp>");
    bridge.CompleteZone(3, 1.5);
    EXPECT_EQ(given, "3 1.5");
    EXPECT_EQ(bridge.GetIMEI(), "device");
    EXPECT_EQ(given, "imei = device");
}

TEST(VintrelDoubleValue, CountsFormatsAndComparesLikeANumber) {
    VintrelDouble value = 2.5;
    // The postfix form returns the old 2.5 and leaves 3.5; the prefix decrement then returns the
    // new 2.5.
    EXPECT_EQ(double{value++}, 2.5);
    EXPECT_EQ(value.ToString(), "3.5");
    EXPECT_EQ((--value).ToString(".2f"), "2.50");
    struct Comma : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };
    // The locale owns the facet and deletes it.
    EXPECT_EQ(value.ToString(std::locale(std::locale::classic(), new Comma)), "2,5");

    // Negating a NaN flips its sign bit, so two different bit patterns have to compare equal and
    // share a hash.
    const VintrelDouble nan = std::nan("1");
    EXPECT_TRUE(nan.Equals(-nan));
    EXPECT_EQ(nan.GetHashCode(), VintrelDouble(-nan).GetHashCode());
    EXPECT_TRUE(value.Equals(std::any(value)));
    // A plain double in the any is not equal, even with the same value.
    EXPECT_FALSE(value.Equals(std::any(2.5)));

    engine::ManualClock clock(1'800'000'000);
    const double first = VintrelDouble::Random(10, 20, clock);
    EXPECT_TRUE(first >= 10 && first < 20);
    clock.Advance(1);
    EXPECT_NE(double{VintrelDouble::Random(10, 20, clock)}, first);
}

}  // namespace
}  // namespace vintrel::testing
