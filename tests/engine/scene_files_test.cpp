/*
 * Loads scenes from JSON texts handed to a test engine and checks the objects built from them, or
 * the error raised instead. The first test follows templates through parameters, overrides and
 * repeats to the finished tree. The second puts one faulty object at a time into the first scene
 * and looks for the file and place in the message.
 */
#include <gtest/gtest.h>

#include "engine/core/errors.h"
#include "engine/scene/collider.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "support/test_engine.h"

namespace engine::testing {
namespace {

TEST(SceneFiles, TemplatesTakeParametersOverridesAndRepeats) {
    // "${label}" is filled in within a string, while "$size" stands for the whole array. The first
    // button takes the defaults; the second replaces both and also overrides the tag.
    const TestEngine engine(
        TestEngine::Files{{"scenes/button.json", R"({"params": {"label": "Ok", "size": [1, 1]},
                                 "name": "btn_${label}", "tag": "plain", "collider": "$size",
                                 "children": [{"name": "Face"}]})"},
                          {"scenes/first.json", R"({"templates": {"row": {"name": "row${n}"}}, "children": [
                                 {"use": "button"},
                                 {"use": "button", "with": {"label": "Go", "size": [3, 2]}, "tag": "big",
                                  "children": [{"name": "Icon"}]},
                                 {"use": "#row", "repeat": 3, "position": [1, 0], "step": [0, -2]}]})"}});
    engine->GetScenes().Load(0);
    World& world = engine->GetWorld();

    EXPECT_EQ(world.Find("btn_Ok")->Tag(), "plain");
    Object& go = *world.Find("btn_Go");
    EXPECT_EQ(go.Tag(), "big");
    EXPECT_EQ(go.Require<BoxCollider>().size, Vec3(3, 2, 0));
    // Children given where the template is used come after the template's own, so Face stands
    // before Icon.
    EXPECT_EQ(go.Children(), (std::vector{go.Find("Face"), go.Find("/btn_Go/Face/../Icon")}));
    // The repeats count from 1 and each adds one step: row1 is at y 0, row2 at -2 and row3 at -4.
    EXPECT_EQ(world.Find("row3")->LocalPosition(), Vec3(1, -4, 0));

    try {
        // The message must name the template's file, where the object was described, and not the
        // scene that uses it.
        go.Require<BoxCollider>("Face");
        ADD_FAILURE();
    } catch (const ContentError& error) {
        EXPECT_STREQ(error.what(), R"(scenes/button.json: "btn_Go" has no engine::BoxCollider at "Face")");
    }
}

TEST(SceneFiles, EveryMistakeNamesItsFileAndPlace) {
    // Each pair holds the text of the only child of first.json and a part of the message it must
    // cause. For broken JSON the file's name is enough.
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"({"name": "a", "position": [1]})", R"(scenes/first.json: "a".position: expected [x, y])"},
        {R"({"name": "a", "postion": [1, 2]})", R"("a": unknown key "postion")"},
        {R"({"name": "a", "components": {"Nope": {}}})", R"("a".components.Nope: unknown component class)"},
        {R"({"name": "a", "layer": "Nope"})", R"("a".layer: scenes/index.json has no layer)"},
        {R"({"name": "$who"})", R"(top.children[0]: unknown parameter "who")"},
        {R"({"use": "first"})", R"(scenes/first.json: top.children[0]: "first" uses itself)"},
        {R"({"use": "nope"})", "top.children[0]: there is no scenes/nope.json"},
        {R"({"repeat": 99999})", "top.children[0].repeat: the count is out of range"},
        {"7", "top.children[0]: expected a table"},
        {"{,", "scenes/first.json"},
        {R"({"name": "a", "clips": ["good/Nope"]})", R"("a".clips[0]: there is no clip "good/Nope")"},
        {R"({"clips": ["good/Lost"]})",
         R"(clips/good.json: top.Lost.tracks[0]: there is no object at "Gone")"},
        {R"({"clips": ["good/Odd"]})", "top.Odd.tracks[0]: a key has the wrong kind of value"},
        {R"({"clips": ["bad/*"]})", "clips/bad.json: top.A.tracks[0].keys[1]: the keys must be in order"},
    };
    for (const auto& [object, expected] : cases) {
        // A fresh engine for each case keeps one failed load from affecting the next. In good.json
        // the faults show when an object uses the clip: "Lost" points to a child that isn't there,
        // and "Odd" has true where a number belongs. In bad.json the second key's time, 0, comes
        // before the first's, 1.
        const TestEngine engine(
            {{"scenes/first.json", "{\"children\": [" + object + "]}"},
             {"clips/good.json",
              R"({"Lost": {"tracks": [{"path": "Gone", "property": "alpha", "keys": [[0, 1]]}]},
                                     "Odd": {"tracks": [{"property": "alpha", "keys": [[0, true]]}]}})"},
             {"clips/bad.json", R"({"A": {"tracks": [{"property": "alpha", "keys": [[1, 1], [0, 0]]}]}})"}});
        try {
            engine->GetScenes().Load(0);
            ADD_FAILURE() << object;
        } catch (const ContentError& error) {
            EXPECT_NE(std::string(error.what()).find(expected), std::string::npos) << error.what();
        }
        EXPECT_THROW(engine->GetScenes().Load(2), ContentError);
    }
}

}  // namespace
}  // namespace engine::testing
