/*
 * Checks how the host hands out advertisements, offers and lobby messages, and how its
 * configuration is validated. The fixture tests call the host, let time run or tap panels, and
 * compare the replies that reached the game. Restart swaps in another configuration but keeps the
 * data folder, so what was claimed before it stays claimed. The Config test needs no engine and
 * reads small tables directly.
 */
#include <nlohmann/json.hpp>

#include "engine/core/data.h"
#include "engine/core/errors.h"
#include "host_fixture.h"

namespace host {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;

using OffersTest = HostTest;

constexpr const char* kOffers = R"({
    "offers": [{"id": "a", "text": "First", "diamonds": 10},
               {"id": "b", "text": {"EN_US": "Second", "ZH_TW": "第二"}, "diamonds": 25}],
    "lobbyMessage": {"text": "A gift", "yes": "Take", "no": "Later", "offer": "a"},
    "alert": "Free diamonds"})";

// The first showing is closed early, and six more seconds bring no reply. The second is left alone
// for 11 seconds, answers once and leaves no panel open.
TEST_F(OffersTest, ARewardComesOnceAndOnlyAtTheEnd) {
    host->ShowRewardedAd("", kReply);
    engine.Run(3);
    engine.Step(1, 60);
    Tap("Advertisement/Window/Close");
    engine.Run(6);
    EXPECT_THAT(Answers(), IsEmpty());

    host->ShowRewardedAd("", kReply);
    engine.Run(11);
    EXPECT_THAT(Answers(), SizeIs(1));
    EXPECT_FALSE(host->ShowsPanel());
}

// Only LoadInterstitialAd is given kFailure here, so "failure" is its reply.
TEST_F(OffersTest, NothingIsPushedUnlessConfigured) {
    EXPECT_FALSE(host->HasInterstitialAd("") || host->HasRewardedInterstitialAd(""));
    host->ShowAd();
    host->ShowRewardedInterstitialAd("", kReply);
    host->LoadInterstitialAd("", kReply, kFailure, kReply);
    host->DisplayInterstitial();
    host->GetLobbyPopupMessage(kReply, true);
    host->ConfirmLobbyPopupMessage();
    EXPECT_FALSE(host->ShowsPanel());
    EXPECT_THAT(Answers(), ElementsAre("failure", ""));
    EXPECT_EQ(host->GetInGameAlertMessage(), "");

    host->ShowOfferWall();
    EXPECT_THAT(TextAt("Message/Window/Alone"), HasSubstr("no offers"));
}

TEST_F(OffersTest, ConfiguredInterstitialsShowAndOnlyTheRewardedOnePays) {
    Restart(R"({"interstitials": true, "rewardedInterstitials": true, "advertisementSeconds": 1})");
    host->ShowInterstitialAd("");
    EXPECT_TRUE(Shown("Advertisement"));
    host->ShowRewardedInterstitialAd("", kReply);
    engine.Run(3);
    EXPECT_THAT(Answers(), SizeIs(1));

    // The first empty reply comes from loading. The second arrives only once the displayed
    // advertisement has been left with the back key.
    host->LoadInterstitialAd("", kReply, kFailure, kReply);
    EXPECT_THAT(Answers(), ElementsAre(""));
    host->DisplayInterstitial();
    Back();
    EXPECT_THAT(Answers(), ElementsAre(""));
}

// Offer "a" is worth 10 and is taken through the lobby message, so the second confirmation adds no
// reply. After the restart it is still spent: the lobby message is empty and only "b" is counted.
// That offer therefore stands in row 0, and claiming it pays 25 and brings the count to 0.
TEST_F(OffersTest, AnOfferPaysOnceWhereverItIsTakenUp) {
    Restart(kOffers);
    EXPECT_EQ(host->GetInGameAlertMessage(), "Free diamonds");
    EXPECT_EQ(host->GetLobbyPopupMessage(true), "A gift<sp>Take<sp>Later<sp>message");
    EXPECT_EQ(host->GetLobbyPopupMessage(true), "");
    host->ConfirmLobbyPopupMessage();
    host->ConfirmLobbyPopupMessage();
    EXPECT_THAT(Answers(), ElementsAre("10"));

    Restart(kOffers);
    EXPECT_EQ(host->GetLobbyPopupMessage(true), "");
    EXPECT_EQ(host->GetOfferCount(), 1);
    // The language is given in lower case, yet it must select the text under "ZH_TW".
    host->SetUsingLanguage("zh_tw");
    host->ShowOfferWall();
    EXPECT_EQ(TextAt("OfferWall/Window/Rows/0/Text"), "第二");
    EXPECT_FALSE(Shown("OfferWall/Window/Rows/1"));
    Tap("OfferWall/Window/Rows/0/Claim");
    EXPECT_THAT(Answers(), ElementsAre("25"));
    EXPECT_EQ(host->GetOfferCount(), 0);
}

// Each pair holds a configuration and a word that the ContentError must contain, so that the
// message leads to the faulty entry. For the alert in one language, that word is the missing
// language. The alert with "<sp>" is refused because that text separates the fields of a reply.
TEST(Config, NamesWhatItCannotUse) {
    const std::vector<std::pair<const char*, const char*>> cases{
        {R"({"interstitial": true})", "interstitial"},
        {R"({"prices": {"moon": "$1"}})", "moon"},
        {R"({"prices": {"pile": ""}})", "pile"},
        {R"({"alert": "a<sp>b"})", "alert"},
        {R"({"alert": {"EN_US": "one language"}})", "ZH_TW"},
        {R"({"advertisementSeconds": 0})", "advertisementSeconds"},
        {R"({"supportAddress": "file:///bin/sh"})", "supportAddress"},
        {R"({"offers": [{"id": "a", "text": "t", "diamonds": -5}]})", "diamonds"},
        {R"({"lobbyMessage": {"text": "t", "yes": "y", "no": "n", "offer": "absent"}})", "offer"}};
    for (const auto& [text, place] : cases) {
        const auto table = nlohmann::json::parse(text);
        EXPECT_THAT([&] { Config::Read(engine::Data(table, "config")); },
                    ::testing::ThrowsMessage<engine::ContentError>(HasSubstr(place)));
    }
}

}  // namespace
}  // namespace host
