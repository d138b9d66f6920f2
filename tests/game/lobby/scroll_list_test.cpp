/*
 * Drives a scroll list directly, without touch input, and checks where it comes to rest, how it
 * throws and turns pages, and which words it shows. The tests assign a list over an anchor, feed
 * it drags through the fixture's helpers or jump it to a position, then update it frame by frame
 * and read the anchor or the alphas of the cards. A list has to be assigned before use, since the
 * fixture's own starts without an anchor.
 */
#include "game/lobby/frame/scroll_list.h"

#include <gmock/gmock.h>

#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/text_mesh.h"
#include "engine/scene/mask.h"
#include "engine/scene/world.h"
#include "support/test_engine.h"

namespace game {
namespace {

class ScrollListTest : public testing::Test {
protected:
    ScrollListTest() { engine.Step(); }

    /// Drags slowly enough that nothing is thrown, and keeps the finger down.
    void Pull(float distance) {
        // The distance goes into both components, so one pull serves lists along X and along Y
        // alike.
        list.Drag({distance, distance});
        list.Update();
        list.Drag({0, 0});
    }

    // Lifts the finger and runs 180 frames, coasting before each update, so that the position
    // returned is where the list has settled. The default of zero pixels throws nothing.
    float LetGo(float pixels = 0) {
        list.Release(pixels);
        for (int frame = 0; frame < 180; ++frame) {
            list.Coast();
            list.Update();
        }
        return list.Position();
    }

    engine::testing::TestEngine engine;
    engine::Object& anchor = engine->GetWorld().Create("Anchor", &engine->GetWorld().Create("Page"));
    ScrollList list;
};

TEST_F(ScrollListTest, StretchesByItsMarginAndComesToRestWithinItsEnds) {
    struct Case {
        ScrollOptions options;
        float pull, held, rest;
    };
    // A pull stops at the margin past an end: with the default of 3, pulling 8 holds at 3 and
    // pulling -20 holds at -13, before the list springs back to 0 and -10. A far end on the wrong
    // side of the start, 5 along X or -3 along Y, leaves no range, so the list returns to its
    // rest.
    const Case cases[] = {
        {{.far = -10}, -4, -4, -4},
        {{.far = -10}, 8, 3, 0},
        {{.far = -10}, -20, -13, -10},
        {{.far = 5}, -2, -2, 0},  // Fewer cards than fit.
        {{.axis = Axis::Y, .far = 2, .margin = 0.5F}, 9, 2.5F, 2},
        {{.axis = Axis::Y, .far = -3, .rest = -0.35F, .margin = 0.5F}, 9, 0.15F, -0.35F},
    };
    for (const Case& test : cases) {
        list = ScrollList(anchor, test.options);
        list.Reset();
        Pull(test.pull);
        EXPECT_FLOAT_EQ(list.Position(), test.held) << test.pull;
        EXPECT_EQ(LetGo(), test.rest) << test.pull;
    }
}

TEST_F(ScrollListTest, StaysUnderTheFingerOnAScaledPage) {
    // At a page scale of 0.75, following the finger for 3 world units takes a local shift of 4.
    anchor.Parent()->SetLocalScale({0.75F, 0.75F, 1});
    list = ScrollList(anchor, {.far = -10});
    Pull(-3);
    EXPECT_FLOAT_EQ(anchor.Position().x, -3);
}

TEST_F(ScrollListTest, AFasterFlickGoesFurtherUnlessTheFingerRestedFirst) {
    list = ScrollList(anchor, {.far = -100});
    const auto flick = [&](float pixels, int restingFrames) {
        list.Reset();
        list.Drag({-1, 0});
        list.Update();
        for (int frame = 0; frame < restingFrames; ++frame) list.Hold();
        return LetGo(pixels);
    };
    // Beyond the one unit dragged, 20 pixels throw the list 5 units and 60 throw it 15, a quarter
    // of a unit per pixel. Holding still for 20 frames cancels the throw and leaves just the drag.
    EXPECT_NEAR(flick(20, 0), -6, 0.05);
    EXPECT_NEAR(flick(60, 0), -16, 0.05);
    EXPECT_NEAR(flick(60, 20), -1, 0.05);
}

TEST_F(ScrollListTest, TurnsOnePageForALongEnoughDrag) {
    std::vector<int> turns;
    list = ScrollList(anchor,
                      {.paging = Paging{.count = 3, .onTurn = [&](int page) { turns.push_back(page); }}});
    // The list is not reset between pulls, so each rest builds on the one before. Pages lie 18
    // apart: 3.9 falls short and 4 turns, -30 still turns just one page, and -9 on the last page
    // turns none and reports nothing.
    for (const auto& [pull, rest] :
         {std::pair{5.0F, 0.0F}, {-3.9F, 0}, {-30, -18}, {-4, -36}, {-9, -36}, {4, -18}}) {
        Pull(pull);
        EXPECT_EQ(LetGo(), rest) << pull;
    }
    EXPECT_THAT(turns, testing::ElementsAre(1, 2, 1));
}

/// A card at `at` with a title, whose outline follows it, and a button that holds a caption.
engine::Object& MakeCard(engine::Object& anchor, engine::Vec2 at) {
    // The order of creation matters: the tests reach the title as child 0 of the card and the
    // button as child 1.
    engine::World& world = anchor.GetEngine().GetWorld();
    engine::Object& card = world.Create("Card", &anchor);
    card.SetLocalPosition({at, 0});
    engine::Object& title = world.Create("Title", &card);
    title.Add<engine::TextMesh>().SetText("Wider than half");
    world.Create("Outline", &title).Add<engine::TextMesh>().SetText("Wider than half");
    engine::Object& button = world.Create("Button", &card);
    button.Add<engine::SpriteRenderer>();
    button.SetLocalPosition({0, -1, 0});
    world.Create("Price", &button).Add<engine::TextMesh>().SetText("9");
    return card;
}

/// The alpha of the first child of each of the anchor's children: a card's title, or a row's.
std::vector<float> TitleAlphas(const engine::Object& anchor) {
    std::vector<float> alphas;
    for (const engine::Object* card : anchor.Children()) alphas.push_back(card->Children()[0]->Alpha());
    return alphas;
}

TEST_F(ScrollListTest, ShowsTheWordsOfACardOnlyWhileTheyAreWholeInSight) {
    anchor.Parent()->Add<engine::Mask>().size = {10, 4};
    for (const float x : {-2.5F, 2.5F, 7.5F}) MakeCard(anchor, {x, 0});
    list = ScrollList(anchor, {.far = -5});
    // The width gives the position where the third title becomes whole: starting at 7.5, its right
    // edge meets the mask's edge at 5 when the list stands at -2.5 - width / 2. A width under 4
    // keeps that position short of the far end at -5.
    const float width = anchor.Children()[0]->Children()[0]->Get<engine::TextMesh>()->WorldBounds().width;
    ASSERT_GT(width, 1);
    ASSERT_LT(width, 4);
    const auto restAt = [&](float position, int frames = 60) {
        list.JumpTo(position);
        for (int frame = 0; frame < frames; ++frame) list.Update();
        return TitleAlphas(anchor);
    };
    list.Reset();
    EXPECT_THAT(TitleAlphas(anchor), testing::ElementsAre(1, 1, 0)) << "a list that opens shows them at once";
    EXPECT_THAT(restAt(-5), testing::ElementsAre(0, 1, 1));
    // Wherever the list rests, a card's words are shown or hidden, never left faint.
    const float justWhole = -2.5F - (width / 2) - 0.05F;
    EXPECT_THAT(restAt(justWhole + 0.1F), testing::ElementsAre(0, 1, 0));
    // Once they are whole, they fade in over a few frames.
    const float entering = restAt(justWhole, 1)[2];
    EXPECT_GT(entering, 0);
    EXPECT_LT(entering, 0.5F);
    const engine::Object& last = *anchor.Children()[2];
    EXPECT_NEAR(last.Children()[1]->WorldAlpha(), entering, 0.01F) << "the button fades with its caption";
    EXPECT_THAT(restAt(justWhole), testing::ElementsAre(0, 1, 1));
    EXPECT_EQ(last.Children()[0]->Children()[0]->Alpha(), 1) << "the outline follows its text";
    // The card itself stays opaque, and the button shows and hides with the caption it holds.
    EXPECT_EQ(last.WorldAlpha(), 1);
    EXPECT_EQ(last.Children()[1]->WorldAlpha(), 1);
    EXPECT_EQ(last.Children()[1]->Children()[0]->WorldAlpha(), 1);
    EXPECT_EQ(restAt(justWhole + 0.1F)[2], 0);
    EXPECT_EQ(last.Children()[1]->WorldAlpha(), 0);
}

TEST_F(ScrollListTest, ShowsTheWordsOfARowOnlyWhileTheyAreWholeInSight) {
    anchor.Parent()->Add<engine::Mask>().size = {10, 4};
    for (int row = 0; row < 4; ++row) MakeCard(anchor, {0, 1 - 2.0F * static_cast<float>(row)});
    list = ScrollList(anchor, {.axis = Axis::Y, .far = 4, .margin = 0.5F});
    const auto whole = [&](float position) {
        list.JumpTo(position);
        for (int frame = 0; frame < 60; ++frame) list.Update();
        std::vector<bool> shown;
        for (const float alpha : TitleAlphas(anchor)) shown.push_back(alpha == 1);
        return shown;
    };
    // The mask's edges lie at 2 and -2; each row's button hangs a unit below its title.
    EXPECT_THAT(whole(0), testing::ElementsAre(true, false, false, false));
    // At 1 the first title sits on the top edge and the third on the bottom one; just the second
    // row, with its title at 0 and its button at -1, is whole.
    EXPECT_THAT(whole(1), testing::ElementsAre(false, true, false, false));
    EXPECT_THAT(whole(3), testing::ElementsAre(false, false, true, false));
}

}  // namespace
}  // namespace game
