#include "actions/action_task.h"

#include <gtest/gtest.h>

#include "engine/core/errors.h"
#include "engine/scene/component_types.h"
#include "engine/scene/scenes.h"
#include "support/test_engine.h"

namespace actions {
namespace {

/// An object with the given schedules, and a child "Goal" at (4, 2).
struct Stage {
    explicit Stage(const std::string& schedules)
        : engine(engine::testing::TestEngine::Files{
              {"scenes/stage.json", R"({"name": "Stage", "children": [{"name": "Goal", "position": [4, 2]}],
                    "components": {"ActionTask": {"schedules": )" +
                                        schedules + "}}}"}}) {
        engine->GetComponentTypes().Register<ActionTask>("ActionTask");
        object = engine->GetScenes().Instantiate("stage");
    }

    engine::testing::TestEngine engine;
    Target object;
};

struct Listener final : engine::Component {
    Listener() {
        Expose<int>("Hear", [this](int value) { heard.push_back(value); });
    }

    std::vector<int> heard;
};

TEST(ActionTask, RunsSchedulesByThemselvesOrByName) {
    Stage stage(R"([
        {"isAutoRun": true, "allActions": [
            {"classType": "Sequence", "childrenIndexList": [2, 1]},
            {"classType": "CallFunc", "target": "", "strings": ["Hear", "int"], "integers": [7]},
            {"classType": "EaseSineOut", "childrenIndexList": [3]},
            {"classType": "MoveTo", "duration": 0.5, "integers": [1], "sceneObjects": ["Goal"]}]},
        {"name": "Grow", "allActions": [{"classType": "SetScale", "target": "Goal", "vectors": [[2, 2, 2]]}]},
        {"name": "Grow", "allActions": [{"classType": "Destroy", "target": "Goal"}]}])");
    const auto& listener = stage.object->Add<Listener>();
    auto& task = stage.object->Require<ActionTask>();

    stage.engine.Run(1);
    EXPECT_EQ(stage.object->LocalPosition(), Vec3(4, 2, 0));
    EXPECT_EQ(listener.heard, std::vector{7});
    EXPECT_EQ(stage.object->Require("Goal").LocalScale(), Vec3(1));

    task.Run("Grow");
    stage.engine.Step(2);
    EXPECT_EQ(stage.object->Require("Goal").LocalScale(), Vec3(2));

    task.Store();
    const auto& stored = task.schedules[0].allActions;
    EXPECT_EQ(stored[0]->childrenIndexList, (std::vector{1, 3}));
    EXPECT_EQ(stored[2]->classType, "MoveTo");
    EXPECT_EQ(stored[2]->parent, stored[1].get());
}

TEST(ActionTask, AMalformedTreeNamesItsFileAndPlace) {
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
