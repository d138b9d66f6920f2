/*
 * Opens boxes straight through the hub's messages and checks the text and timing that result. The
 * line test lays the drawn text out again to find its last line, the placeholder test calls
 * FillPlaceholders alone, and the countdown test lets time pass and looks at the buttons and the
 * hub's state.
 */
#include <utf8.h>

#include "engine/graphics/fonts.h"
#include "engine/graphics/text_layout.h"
#include "engine/graphics/text_mesh.h"
#include "flow/flow_fixture.h"
#include "game/lobby/message_box/placeholders.h"

namespace game {
namespace {

using MessageBoxTest = FlowTest;

/// The characters drawn on the last line of a text, blanks left out.
std::string LastLine(const engine::TextMesh& text) {
    // The layout is made again from the mesh's own text and style, so it includes any line breaks
    // that the box has put in.
    engine::Fonts fonts;
    const engine::TextLayout layout = engine::LayOutText(fonts, text.Text(), text.Style());
    std::u32string line;
    for (const engine::PlacedGlyph& glyph : layout.glyphs) {
        // Glyphs on one line share the same height, so the last glyph's height picks out its line.
        // With no glyphs the loop does not run, and back() is not called on an empty list.
        if (glyph.pen.y != layout.glyphs.back().pen.y) continue;
        line += glyph.shape.character;
    }
    return utf8::utf32to8(line);
}

// Offers of advertisements, each with the word that a plain wrap leaves alone on its last line.
TEST_F(MessageBoxTest, LeavesNoWordAloneOnTheLastLine) {
    const std::pair<const char*, const char*> offers[] = {
        {"Watch an ad to redeem 50% of what you've lost.", "lost."},
        {"Watch an ad and double your winnings in seconds!", "seconds!"},
    };
    for (const auto& [offer, word] : offers) {
        Hub().messages.Open({.text = offer, .buttons = {"No Thanks", "Redeem"}, .kind = BoxKind::AdOffer});
        const auto& text =
            Hub().screens.messageBox->GetObject().Require<engine::TextMesh>("Box/Content/Text");
        const std::string last = LastLine(text);
        // With blanks left out, a good last line reads like "you'velost.": it ends with the word
        // but is longer than it.
        EXPECT_TRUE(last.ends_with(word)) << last;
        EXPECT_NE(last, word);
    }
}

TEST_F(MessageBoxTest, FillsPlaceholdersByScreenAndKind) {
    // The same text and amounts go through every case, so only screen and kind differ. Usually "%"
    // takes the 1,234,567 in rewards, grouped, plain or shortened to 1.23M, and the purchase
    // screen's kind 1 also puts the 50,000 in place of "$". Some cases, such as the titles' kind
    // 2, use numbers that are not in the message. A kind without a rule for its screen, such as 20
    // on the menu, leaves all marks standing.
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
    // Two seconds count down to "Yes (0)", and the box acts one second later, 3 seconds after
    // opening. Hence 2.5 seconds still show the zero, and 3.2 are enough for the action.
    const Message offer{
        .text = "Offer", .buttons = {BTN_TEXT_NO, BTN_TEXT_YES}, .kind = BoxKind::AdOffer, .countDown = 2};
    Hub().messages.Open(offer);
    EXPECT_TRUE(player.Shows("Yes (2)"));
    player.Wait(2.5F);
    EXPECT_TRUE(player.Shows("Yes (0)"));
    Hub().messages.Open({.text = "Another"});
    // This runs to 4.5 seconds after the offer opened, well past its moment to act, so an old
    // countdown still running would show by closing the new box.
    player.Wait(2);
    EXPECT_TRUE(player.Shows("Another"));
    EXPECT_FALSE(player.CanTap("btn_pop_Yes"));

    Hub().messages.Open(offer);
    player.Wait(3.2F);
    EXPECT_FALSE(Hub().messages.Showing());
    // Running out counts as accepting: the advertisement is chosen and the next game follows
    // without a tap.
    EXPECT_EQ(Hub().adType, AdType::RewardedInterstitialAd);
    EXPECT_EQ(Hub().sceneState, State::NextGame);
}

}  // namespace
}  // namespace game
