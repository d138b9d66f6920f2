#include "flow/flow_fixture.h"
#include "game/lobby/message_box/placeholders.h"

namespace game {
namespace {

using MessageBoxTest = FlowTest;

TEST_F(MessageBoxTest, FillsPlaceholdersByScreenAndKind) {
    const std::tuple<CurrentScene, int, const char*> cases[] = {
        {CurrentScene::Menu, 0, "1,234,567 $ #"},    {CurrentScene::Purchase, 1, "1,234,567 50,000 #"},
        {CurrentScene::Purchase, 2, "1.23M $ #"},    {CurrentScene::SignIn, 0, "1234567 $ #"},
        {CurrentScene::Level, 5, "0 $ Pomquill"},    {CurrentScene::Titles, 2, "20,000 0 #"},
        {CurrentScene::Titles, 10, "2 $ #"},         {CurrentScene::Titles, 11, "1 $ #"},
        {CurrentScene::GameOver, 30, "1234567 $ #"}, {CurrentScene::GameOver, 40, "% $ #"},
        {CurrentScene::Menu, 20, "% $ #"},           {CurrentScene::Purchase, -1, "% $ #"},
    };
    for (const auto& [screen, kind, text] : cases) {
        Hub().currentScene = screen;
        const Message message{
            .text = "% $ #", .kind = BoxKind{kind}, .rewards = 1'234'567, .currency = 50'000};
        EXPECT_EQ(FillPlaceholders(Hub(), message), text) << NameOf(screen) << " " << kind;
    }
}

TEST_F(MessageBoxTest, ACountdownActsASecondAfterZeroUnlessAnotherBoxTookItsPlace) {
    const Message offer{
        .text = "Offer", .buttons = {BTN_TEXT_NO, BTN_TEXT_YES}, .kind = BoxKind::AdOffer, .countDown = 2};
    Hub().messages.Open(offer);
    EXPECT_TRUE(player.Shows("Yes (2)"));
    player.Wait(2.5F);
    EXPECT_TRUE(player.Shows("Yes (0)"));
    Hub().messages.Open({.text = "Another"});
    player.Wait(2);
    EXPECT_TRUE(player.Shows("Another"));
    EXPECT_FALSE(player.CanTap("btn_pop_Yes"));

    Hub().messages.Open(offer);
    player.Wait(3.2F);
    EXPECT_FALSE(Hub().messages.Showing());
    EXPECT_EQ(Hub().adType, AdType::RewardedInterstitialAd);
    EXPECT_EQ(Hub().sceneState, State::NextGame);
}

}  // namespace
}  // namespace game
