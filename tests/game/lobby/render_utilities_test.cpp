/*
 * Checks two components and one function that adjust wrapping and sorting layers on live objects
 * in a test world. Each test builds a small object tree, applies one of them and reads back the
 * bounds or layers. The wrapping test alone steps the engine; the other two expect their change at
 * once.
 */
#include "game/lobby/frame/render_utilities.h"

#include <gtest/gtest.h>

#include "engine/graphics/text_mesh.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "support/test_engine.h"

namespace game {
namespace {

using engine::testing::TestEngine;

TEST(SmartTextMesh, BreaksEvenOneLongWordToItsWidthInTheWorld) {
    TestEngine engine;
    engine::Object& object = engine->GetWorld().Create("Text");
    object.SetLocalScale({2, 2, 1});
    const auto& mesh = object.Add<engine::TextMesh>();
    auto& smart = object.Add<SmartTextMesh>();
    smart.UnwrappedText = "an incomprehensibly long word";
    engine.Step(2);
    EXPECT_GT(mesh.WorldBounds().width, 8);

    // The limit is in the object's own units: at a scale of 2, a width of 1.5 comes to 3 in the
    // world, as checked below.
    smart.MaxWidth = 1.5F;
    engine.Step();
    EXPECT_LE(mesh.WorldBounds().width, 3);
}

TEST(ChangeTextOrder, PutsTheTextJustInFrontOfItsCopies) {
    TestEngine engine;
    engine::Object& text = engine->GetWorld().Create("Text");
    engine::Object& copy = engine->GetWorld().Create("Copy", &text);
    copy.SetSortingLayer("Box");
    text.Add<ChangeTextOrder>();

    EXPECT_EQ(copy.SortingLayer(), engine->GetScenes().LayerIndex("Text"));
    EXPECT_EQ(text.SortingLayer(), copy.SortingLayer());
    EXPECT_EQ(text.SortingOrder(), copy.SortingOrder() + 1);
}

TEST(ChangeLayer, MovesAllBelowTheRootButTheSpared) {
    TestEngine engine;
    engine::World& world = engine->GetWorld();
    engine::Object& root = world.Create("Root");
    engine::Object& icon = world.Create("Icon", &world.Create("Button", &root));
    engine::Object& caption = world.Create("Caption", &world.Create("Texts", &root));
    icon.SetSortingLayer("Page");
    // Sparing covers a whole branch: Caption is not named here, but stays because its parent Texts
    // is.
    ChangeLayer(root, "Box", {"Texts", "Title"});

    EXPECT_EQ(icon.SortingLayer(), engine->GetScenes().LayerIndex("Box"));
    EXPECT_NE(root.SortingLayer(), icon.SortingLayer());
    EXPECT_EQ(caption.SortingLayer(), root.SortingLayer());
}

}  // namespace
}  // namespace game
