/*
 * Draws small scenes into memory and compares pixels with the expected colours. The sprite tests
 * cover shape, tint, drawing order, seams, change tracking, loading of pages and bad input, each
 * through a scene described in JSON. The last test paints every frame twice, once only where
 * Damage reports a change and once in full, and requires both to match.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "drawing.h"
#include "engine/core/errors.h"
#include "engine/core/random.h"
#include "engine/graphics/damage.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/painter.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/texture_sets.h"

namespace engine::testing {
namespace {

TEST(Sprites, AreTurnedMirroredCutAndTinted) {
    // The reach says how far from the middle the corners are sampled. They run from left to right
    // along the side of positive y, then along the other, so the mask centred on [0.5, 0.5] leaves
    // only the second. A tilt of 60 degrees about x halves the height, which puts even reach 4
    // outside. The tint's alpha of 7 counts as 1 before it is halved, giving 0x7f7f7f.
    const struct {
        std::string keys;
        int reach;
        std::vector<unsigned> corners;
    } cases[] = {
        {R"("sprite": "quarters")", 1, {kRed, kGreen, kBlue, kAllLit}},
        {R"("sprite": "quarters")", 6, {kBlack, kBlack, kBlack, kBlack}},
        {R"("sprite": "quarters", "rotation": 90)", 5, {kGreen, kAllLit, kRed, kBlue}},
        {R"("sprite": "quarters", "rotation": [0, 180, 0])", 5, {kGreen, kRed, kAllLit, kBlue}},
        {R"("sprite": "quarters", "rotation": [60, 0, 0])", 4, {kBlack, kBlack, kBlack, kBlack}},
        {R"("sprite": "quarters", "scale": [2, -2])", 10, {kBlue, kAllLit, kRed, kGreen}},
        {R"("sprite": "quarters", "scale": 0)", 1, {kBlack, kBlack, kBlack, kBlack}},
        {R"("sprite": {"name": "quarters", "flipX": true})", 1, {kGreen, kRed, kAllLit, kBlue}},
        {R"("sprite": {"name": "quarters", "mode": "sliced", "size": [8, 8]})",
         40,
         {kRed, kGreen, kBlue, kAllLit}},
        {R"("sprite": {"name": "quarters", "mode": "tiled", "size": [2, 2]})",
         1,
         {kAllLit, kBlue, kGreen, kRed}},
        {R"("sprite": {"name": "quarters", "mode": "clipped", "clip": [-1, 0.5, 1.5, 2]})",
         1,
         {kRed, kBlack, kBlack, kBlack}},
        {R"("sprite": {"name": "quarters", "color": "#ffff00"})", 1, {kRed, kGreen, kBlack, 0xffff00}},
        {R"("sprite": {"name": "white", "color": [1, 1, 1, 7]}, "alpha": 0.5)",
         1,
         {0x7f7f7f, 0x7f7f7f, 0x7f7f7f, 0x7f7f7f}},
        {R"("mask": {"size": [1, 1], "center": [0.5, 0.5]}, "children": [{"sprite": "quarters"}])",
         1,
         {kBlack, kGreen, kBlack, kBlack}},
        {R"("scale": 3, "children": [{"sprite": "quarters", "components": {"Cover": {}}}])",
         54,
         {kRed, kGreen, kBlue, kAllLit}},
    };
    for (const auto& [keys, reach, corners] : cases) {
        DrawnScene scene("{" + keys + "}");
        EXPECT_EQ(scene.Corners(reach), corners) << keys;
    }
}

TEST(Sprites, AreDrawnByLayerOrderDepthAndPlaceInTheTree) {
    const std::string red = R"("sprite": {"name": "white", "color": "#ff0000"})";
    // The white sprite comes second, so it covers the red one when all else is equal. A smaller z
    // brings red to the front, order outweighs z, and layer outweighs order. A child takes its
    // parent's layer, and an inactive parent hides it.
    const std::pair<std::string, unsigned> cases[] = {
        {red, kAllLit},
        {red + R"(, "position": [0, 0, -1])", kRed},
        {red + R"(, "position": [0, 0, 1], "order": 1)", kRed},
        {red + R"(, "order": 1, "layer": "Back")", kAllLit},
        {R"("layer": "Front", "children": [{"order": -1, )" + red + "}]", kRed},
        {R"("layer": "Front", "active": false, "children": [{)" + red + "}]", kAllLit},
    };
    for (const auto& [first, colour] : cases) {
        EXPECT_EQ(DrawnScene("{" + first + R"(}, {"sprite": "white"})").Corners(1)[0], colour) << first;
    }
}

TEST(Sprites, ShowNoSeamsBetweenSlicesAndNoDarkFringes) {
    // Half-transparent white over black shows both kinds of seam: a gap between slices would be
    // darker than 0x7f7f7f and an overlap brighter. The uneven position, scale and size keep the
    // slices off whole pixels.
    DrawnScene scene(R"({"position": [0.033, 0.071], "scale": 7.3, "alpha": 0.5,
                         "sprite": {"name": "white", "mode": "sliced", "size": [1.07, 1.13]}})");
    for (int turn = 0; turn < 90; ++turn) {
        scene.Root().SetLocalEulerAngles({0, 0, turn});
        const Picture picture = scene.Capture();
        // A square of 48 pixels around (96, 54), which must lie inside the sprite at every angle.
        for (int y = 30; y < 78; ++y) {
            for (int x = 72; x < 120; ++x)
                ASSERT_EQ(PixelAt(picture, x, y), 0x7f7f7fU) << turn << ": " << x << " " << y;
        }
    }
    // White under the edges of the other sprite makes a dark fringe visible along the row through
    // the middle.
    const Picture edge =
        DrawnScene(R"({"sprite": "white", "scale": 20}, {"sprite": "half", "scale": 9})").Capture();
    for (int x = 0; x < edge.width; ++x) ASSERT_GE(PixelAt(edge, x, 54), 0xfefefeU) << x;
}

TEST(Sprites, CountAsChangedOnlyWhenTheyAre) {
    DrawnScene scene(R"({"sprite": "white"})");
    auto& sprite = scene.Root().Require<SpriteRenderer>();
    // The order matters: enabling counts as a change only because the sprite was disabled just
    // before.
    const std::function<void()> changes[] = {
        [&] { sprite.SetSprite("half"); }, [&] { sprite.SetAlpha(0.5F); },
        [&] { sprite.SetSize({2, 2}); },   [&] { sprite.SetTexture(nullptr); },
        [&] { sprite.SetEnabled(false); }, [&] { sprite.SetEnabled(true); }};
    for (const auto& change : changes) {
        const auto before = scene->GetWorld().Revision();
        change();
        const auto after = scene->GetWorld().Revision();
        // Setting the same value again, and a step without changes, must leave the revision alone;
        // otherwise unchanged scenes would count as new.
        change();
        scene.Step();
        EXPECT_GT(after, before);
        EXPECT_EQ(scene->GetWorld().Revision(), after);
    }
}

TEST(Sprites, LoadTheirPageWhenFirstSeenAndAgainOnceItIsReleased) {
    DrawnScene scene(R"({"sprite": "white", "position": [30, 0]})");
    // A reference to the material's own pointer, so that clearing it below releases the page
    // itself and not a copy.
    TexturePtr& page = scene->GetTextureSets().Materials("Set")[0]->mainTexture;
    // At x 30 the sprite is out of view, and its page must not be loaded.
    scene.Capture();
    EXPECT_FALSE(page);
    scene.Root().SetLocalPosition({0, 0, 0});
    scene.Capture();
    // The old pointer lives only until the end of this statement, so the weak one expires if
    // nothing else holds the texture.
    const std::weak_ptr<Texture> released = std::exchange(page, nullptr);
    EXPECT_TRUE(released.expired());
    EXPECT_EQ(scene.Corners(1)[0], kAllLit);
}

TEST(Sprites, ReportWhatIsMissingAndSurviveWildTransforms) {
    // An unknown mode stops the loading, whereas a missing sprite or picture is only reported and
    // the scene still runs.
    EXPECT_THROW(DrawnScene(R"({"sprite": {"name": "white", "mode": "folded"}})"), ContentError);
    DrawnScene scene(R"({"sprite": "nothing", "text": "A"}, {"sprite": {"picture": "nowhere"}})");
    EXPECT_EQ(scene.TakeErrors().size(), 2U);

    scene.Root().Require<SpriteRenderer>().SetSprite("white");
    // Huge, tiny and non-finite scales must draw nothing and leave the painter working for the
    // next one.
    for (const float scale : {1e30F, 1e-30F, NAN, INFINITY}) {
        scene.Root().SetLocalScale({scale, scale, 1});
        EXPECT_EQ(scene.Corners(1)[0], kBlack) << scale;
    }
}

TEST(Damage, RepaintingOnlyWhatChangedGivesTheWholePicture) {
    DrawnScene scene(
        R"({"children": [{"repeat": 6, "step": [1, 0.5], "sprite": "quarters", "text": {"text": "A", "size": 90}}]})");
    const Size size{192, 108};
    // This buffer keeps its pixels from frame to frame, so a change that Damage misses leaves old
    // pixels behind. The other is painted anew each time.
    std::vector<std::uint32_t> parts(192 * 108);
    std::vector<std::uint32_t> whole = parts;
    Damage damage;
    Random random(1);
    for (int frame = 0; frame < 60; ++frame) {
        Object& object = *scene.Root().Children()[random.Range(0, 6)];
        // Each frame changes one property of one child, in turn: position, angle, scale, order and
        // alpha, which may also be negative. The fixed seed makes a failing frame repeatable.
        if (frame % 5 == 0)
            object.SetLocalPosition({random.Range(-10.0F, 10.0F), random.Range(-6.0F, 6.0F), 0});
        if (frame % 5 == 1) object.SetLocalEulerAngles({0, 0, random.Range(0.0F, 360.0F)});
        if (frame % 5 == 2) object.SetLocalScale(Vec3(random.Range(0.3F, 5.0F)));
        if (frame % 5 == 3) object.SetSortingOrder(frame);
        if (frame % 5 == 4) object.SetAlpha(random.Range(-0.5F, 1.0F));
        const DrawList list = BuildDrawList(*scene, size);
        // Update compares the list with the one from its last call, so it must see every frame's
        // list.
        Paint(list, {parts.data(), size, size.x * 4}, damage.Update(list, size));
        Paint(list, {whole.data(), size, size.x * 4}, std::vector{PixelBox{{0, 0}, size}});
        // Leaves out the bits beyond the colour, which may differ between the two ways of
        // painting.
        const auto colour = [](std::uint32_t pixel) { return pixel & kAllLit; };
        ASSERT_TRUE(std::ranges::equal(parts, whole, {}, colour, colour)) << frame;
        // The same list a second time means that nothing is left to repaint.
        EXPECT_TRUE(damage.Update(list, size).empty());
    }
}

}  // namespace
}  // namespace engine::testing
