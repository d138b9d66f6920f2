/*
 * Checks that action trees written as flat lists in a scene file become working actions. Each test
 * hands its schedules to a stage, which loads them as part of a small scene, so a tree is read and
 * checked while the scene is instantiated. From there a test either lets the engine run the
 * schedules in its frames, or builds a single action and sets its progress by hand.
 */
#include "actions/action_task.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/core/errors.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/component_types.h"
#include "engine/scene/scenes.h"
#include "support/test_engine.h"

namespace actions {
namespace {

/// An object with the given schedules, and a child "Goal" at (4, 2).
struct Stage {
    // The schedules are spliced into the scene text as a JSON array, and the three braces after
    // them close the component, the component list and the root object. A tree that is refused
    // makes this constructor throw.
    explicit Stage(const std::string& schedules)
        : engine(engine::testing::TestEngine::Files{
              {"scenes/stage.json", R"({"name": "Stage", "children": [{"name": "Goal", "position": [4, 2]}],
                    "components": {"ActionTask": {"schedules": )" +
                                        schedules + "}}}"}}) {
        // The scene names its component by this string, so the type must be known before the scene
        // is instantiated.
        engine->GetComponentTypes().Register<ActionTask>("ActionTask");
        object = engine->GetScenes().Instantiate("stage");
    }

    // Declared before the handle, so that the engine is built first and destroyed last.
    engine::testing::TestEngine engine;
    Target object;
};

// Exposes a method by name, which lets a CallFunc node in the scene reach it.
struct Listener final : engine::Component {
    Listener() {
        Expose<int>("Hear", [this](int value) { heard.push_back(value); });
    }

    std::vector<int> heard;
};

TEST(ActionTask, RunsSchedulesByThemselvesOrByName) {
    // The child list sets the order of play, not the place in the array: [2, 1] plays the eased
    // move first and the call after it.
    Stage stage(R"([
        {"isAutoRun": true, "allActions": [
            {"classType": "Sequence", "childrenIndexList": [2, 1]},
            {"classType": "CallFunc", "target": "", "strings": ["Hear", "int"], "integers": [7]},
            {"classType": "EaseSineOut", "childrenIndexList": [3]},
            {"classType": "MoveTo", "duration": 0.5, "integers": [1], "sceneObjects": ["Goal"]}]},
        {"name": "Grow", "allActions": [{"classType": "SetScale", "target": "Goal", "vectors": [[2, 2, 2]]}]},
        {"name": "Grow", "allActions": [{"classType": "Destroy", "target": "Goal"}]}])");
    // Added after the load but before the first frame, so the call has to look up "Hear" when it
    // runs and not when the tree is built.
    const auto& listener = stage.object->Add<Listener>();
    auto& task = stage.object->Require<ActionTask>();

    stage.engine.Run(1);
    // Goal is a child and travels along, yet the move ends at (4, 2), where Goal stood at the
    // start: the destination is read once and not followed.
    EXPECT_EQ(stage.object->LocalPosition(), Vec3(4, 2, 0));
    EXPECT_EQ(listener.heard, std::vector{7});
    EXPECT_EQ(stage.object->Require("Goal").LocalScale(), Vec3(1));

    // Two schedules share this name and only the first may run; the second would destroy Goal, and
    // the lookup below would fail.
    task.Run("Grow");
    stage.engine.Step(2);
    EXPECT_EQ(stage.object->Require("Goal").LocalScale(), Vec3(2));

    // Storing writes the tree back depth first: Sequence 0, EaseSineOut 1, MoveTo 2, CallFunc 3.
    // The root's children [2, 1] therefore become [1, 3].
    task.Store();
    const auto& stored = task.schedules[0].allActions;
    EXPECT_EQ(stored[0]->childrenIndexList, (std::vector{1, 3}));
    EXPECT_EQ(stored[2]->classType, "MoveTo");
    EXPECT_EQ(stored[2]->parent, stored[1].get());
}

/// The place, turn about z, scale and colour of "Goal" once one node's action has had `progress`.
std::string GoalAfter(const std::string& node, float progress) {
    // Without isAutoRun the schedule stays idle, so nothing but the calls below moves Goal.
    Stage stage(R"([{"allActions": [{"target": "Goal", "objects": ["Goal"], "sceneObjects": [""], )" + node +
                "}]}]");
    engine::Object& goal = stage.object->Require("Goal");
    const auto& sprite = goal.Add<engine::SpriteRenderer>();
    const ActionPtr action = ActionTask::Create(*stage.object->Require<ActionTask>().schedules[0].action);
    action->startWithTarget(stage.object);
    // Progress is a fraction of the whole action, so the nodes need no duration.
    action->update(progress);
    return fmt::format("at {:g},{:g} turn {:g} scale {:g} red {:g} alpha {:g}", goal.LocalPosition().x,
                       goal.LocalPosition().y, goal.LocalEulerAngles().z, goal.LocalScale().x,
                       sprite.GetColor().r, sprite.GetColor().a);
}

TEST(ActionTask, EachClassReadsItsArgumentsFromTheirPlaces) {
    // Goal starts at (4, 2). A jump of height 3 peaks halfway, giving y = 2 + 3 = 5, while two
    // jumps touch down there. A trailing integer 1 makes JumpTo pass over its vector: (2, 1) is
    // halfway from (4, 2) to (0, 0), not to (8, 2). With the bool set, BezierBy reads its middle
    // points as fractions of the offset, so [1, 0] of [8, 8] means (8, 0) and x = 4 + (24 + 24 +
    // 8) / 8 = 11. WidgetAlphaTo starts from its first float only when the integer is 1.
    const std::vector<std::pair<std::string, std::string>> halfway = {
        {R"("MoveBy", "vectors": [[2, 2]])", "at 5,3 "},
        {R"("MoveTo", "vectors": [[2, 2]])", "at 3,2 "},
        {R"("JumpBy", "vectors": [[2, 0]], "floats": [3], "integers": [1, 1])", "at 5,5 "},
        {R"("JumpTo", "vectors": [[8, 2]], "floats": [3], "integers": [1])", "at 6,5 "},
        {R"("JumpTo", "vectors": [[8, 2]], "floats": [3], "integers": [2, 1])", "at 2,1 "},
        {R"("BezierBy", "vectors": [[8, 0], [0, 8], [8, 0]])", "at 8,5 "},
        {R"("BezierBy", "vectors": [[8, 8], [1, 0], [1, 0]], "bools": [true])", "at 11,3 "},
        {R"("BezierTo", "vectors": [[9, 9], [4, 10], [4, 2]], "integers": [1])", "at 3.5,4.75 "},
        {R"("RotateBy", "vectors": [[0, 0, 300]])", "turn 150 "},
        {R"("RotateTo", "vectors": [[0, 0, -300]])", "turn 30 "},
        {R"("ScaleBy", "vectors": [[3, 3, 1]])", "scale 2 "},
        {R"("ScaleTo", "vectors": [[3, 3, 1]], "integers": [1])", "scale 1 "},
        {R"("SetPosition", "vectors": [[7, 8]])", "at 7,8 "},
        {R"("SetRotation", "vectors": [[0, 0, 45]])", "turn 45 "},
        {R"("WidgetSetColor", "colors": ["#000000"])", "red 0 alpha 1"},
        {R"("WidgetSetAlpha", "floats": [0.25])", "red 1 alpha 0.25"},
        {R"("WidgetColorTo", "colors": ["#000000"])", "red 1 "},
        {R"("WidgetColorTo", "colors": ["#000000"], "integers": [1])", "red 0.5 "},
        {R"("WidgetAlphaTo", "floats": [0, 0.5])", "alpha 0.75"},
        {R"("WidgetAlphaTo", "floats": [0, 0.5], "integers": [1])", "alpha 0.25"},
    };
    for (const auto& [node, expected] : halfway) {
        // Each node text begins with its class name, which completes this key. The space that ends
        // most expected parts keeps "at 5,3" from matching "at 5,35".
        const std::string goal = GoalAfter(R"("classType": )" + node, 0.5F);
        EXPECT_NE(goal.find(expected), std::string::npos) << node << " gave " << goal;
    }
}

TEST(ActionTask, AMalformedTreeNamesItsFileAndPlace) {
    // The place given is that of the node at fault: a cycle is reported at the node that points
    // back, and a child that an ease cannot hold at the child itself.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "at least one action"},
        {R"({"classType": "Wobble"})", R"(allActions[0]: unknown action class "Wobble")"},
        {R"({"classType": "Spawn", "childrenIndexList": [-1]})", "allActions[0]: child -1 is out of range"},
        {R"({"classType": "Spawn", "childrenIndexList": [1]}, {"classType": "Repeat", "childrenIndexList": [0]})",
         "allActions[1]: child 0 makes a cycle"},
        {R"({"classType": "Sequence"})", "allActions[0]: Sequence needs a child"},
        {R"({"classType": "EaseBackIn", "childrenIndexList": [1]}, {"classType": "Destroy"})",
         "allActions[1]: EaseBackIn cannot hold a Destroy"},
        {R"({"classType": "Destroy", "target": "Nobody"})", R"(there is no object "Nobody")"},
    };
    for (const auto& [nodes, problem] : cases) {
        // Stays empty when nothing is thrown, which fails the check below.
        std::string message;
        try {
            const Stage stage(R"([{"allActions": [)" + nodes + "]}]");
        } catch (const engine::ContentError& error) {
            message = error.what();
        }
        EXPECT_TRUE(message.find("scenes/stage.json") != std::string::npos &&
                    message.find(problem) != std::string::npos)
            << message << " lacks " << problem;
    }
}

}  // namespace
}  // namespace actions
