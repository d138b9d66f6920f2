#include <gtest/gtest.h>

#include "drawing.h"
#include "engine/graphics/text_mesh.h"
#include "engine/scene/object.h"

namespace engine::testing {
namespace {

/// A row of a caption, a hidden caption and a list of one caption, all in the same room.
class RowScene : public DrawnScene {
public:
    RowScene()
        : DrawnScene(R"({"name": "Row", "components": {"TextRow": {"texts": ["Go", "Hidden", "List/*/Text"]}},
             "children": [
              {"name": "Go", "text": {"text": "Go", "size": 40, "maxWidth": 2}},
              {"name": "Hidden", "active": false, "text": {"text": "A far longer caption than any", "size": 40, "maxWidth": 2}},
              {"name": "List", "children": [
                {"name": "Item", "children": [{"name": "Text", "text": {"text": "Somewhat longer", "size": 40, "maxWidth": 2}}]}]}]})") {
    }

    TextMesh& Text(std::string_view path) { return *Root().Find(path)->Get<TextMesh>(); }
    float Size(std::string_view path) { return Text(path).DrawnSize(); }
};

TEST(TextRow, DrawsTheShownTextsAtTheSizeOfTheLongestAndGrowsBackWhenItShortens) {
    RowScene scene;
    scene.Step();
    const float listed = scene.Text("List/Item/Text").FittedSize();
    ASSERT_LT(listed, 40);
    EXPECT_FLOAT_EQ(scene.Size("Go"), listed);
    EXPECT_FLOAT_EQ(scene.Size("List/Item/Text"), listed);

    // As when the language changes to one whose caption is shorter.
    scene.Text("List/Item/Text").SetText("Va");
    scene.Step();
    EXPECT_FLOAT_EQ(scene.Size("Go"), 40);
    EXPECT_FLOAT_EQ(scene.Size("List/Item/Text"), 40);

    Object& hidden = *scene.Root().Find("Hidden");
    hidden.SetActive(true);
    scene.Step();
    const float longest = scene.Text("Hidden").FittedSize();
    ASSERT_LT(longest, listed);
    EXPECT_FLOAT_EQ(scene.Size("Go"), longest);
    EXPECT_FLOAT_EQ(scene.Size("List/Item/Text"), longest);

    // A list that empties, as one does when it is filled anew, no longer holds the row back.
    hidden.SetActive(false);
    scene.Text("List/Item/Text").SetText("Somewhat longer");
    scene.Step();
    ASSERT_FLOAT_EQ(scene.Size("Go"), listed);
    scene->GetWorld().DestroyImmediate(*scene.Root().Find("List/Item"));
    scene.Step();
    EXPECT_FLOAT_EQ(scene.Size("Go"), 40);
}

}  // namespace
}  // namespace engine::testing
