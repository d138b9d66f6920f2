/*
 * Checks the actions as code creates them: their timing, their curves, the runner that steps them,
 * and their effect on objects and graphics. A shared fixture owns an engine, one object and a list
 * of seen values, into which tweens and callbacks write. Most tests start actions on the object
 * and step the engine in frames of a quarter second, which floats hold exactly, so whole lists of
 * values can be compared. Where only a point on the way matters, a test starts the action itself
 * and sets its progress without the runner.
 */
#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "actions/action_runner.h"
#include "actions/action_tween.h"
#include "actions/composites.h"
#include "actions/eases.h"
#include "actions/instants.h"
#include "actions/transforms.h"
#include "actions/widgets.h"
#include "engine/graphics/text_mesh.h"
#include "engine/scene/world.h"
#include "support/test_engine.h"

namespace actions {
namespace {

using enum Coordinate;
using Values = std::vector<double>;

class ActionsTest : public testing::Test {
protected:
    void Start(const ActionPtr& action) { ActionRunner::RunAction(object, action); }
    void Quarters(int count) { engine.Step(count, 0.25F); }
    int Running() const { return ActionRunner::NumberOfRunningActions(object); }

    // Waits until nothing runs on the object, which includes actions started earlier. The limit of
    // 100 frames, or 25 seconds, turns an action that never ends into a failure instead of a hang.
    void Finish(const ActionPtr& action) {
        Start(action);
        for (int frame = 0; frame < 100 && Running() > 0; ++frame) Quarters(1);
        ASSERT_EQ(Running(), 0);
    }

    /// Counts from `from` to `to` into `seen`.
    template <class Number = double>
    IntervalPtr Probe(float seconds, Number from = 0, Number to = 1) {
        return ActionTween::Create(
            seconds, [this](double value) { seen.push_back(value); }, from, to);
    }

    FinitePtr Mark(double value) {
        return CallFunc::Create([this, value] { seen.push_back(value); });
    }

    void ExpectAt(Vec3 position) const { EXPECT_LT(glm::distance(object->Position(), position), 1e-4F); }

    // The order matters: the object is created from the engine, and its handle must go before the
    // engine does.
    engine::testing::TestEngine engine{engine::testing::TestEngine::Files{}};
    Target object = engine->GetWorld().Create("object");
    Values seen;
};

TEST_F(ActionsTest, DeliversItsProgressFrameByFrame) {
    // An action's first frame delivers progress 0 whatever time has passed, so half a second takes
    // three frames. An int tween reports each whole number once: 0 to 4 in three frames still
    // gives all five values, and 2 to 0 in five frames gives three. A null ends a Sequence's list.
    // A child that is passed over within one frame delivers only its end, hence 6 without 5. A
    // Repeat begins its next run in the frame that ends the last one, and a negative count still
    // runs once.
    const std::vector<std::pair<ActionPtr, Values>> cases = {
        {Probe(0.5F), {0, 0.5, 1}},
        {Probe(0), {0, 1}},
        {Probe(-1), {1}},
        {Probe(0.5F, 0, 4), {0, 1, 2, 3, 4}},
        {Probe(1, 2, 0), {2, 1, 0}},
        {Probe(0.25F, 0.0, 1e300), {0, 1e300}},
        {Speed::Create(Probe(1), 2.0F), {0, 0.5, 1}},
        {EaseIn::Create(Probe(0.5F), 2.0F), {0, 0.25, 1}},
        {Sequence::Create({Mark(7), Mark(8), nullptr, Mark(9)}), {7, 8}},
        {Sequence::Create({Mark(7), Probe(0.5F), Mark(8)}), {7, 0, 0.5, 1, 8}},
        {Sequence::Create({Probe(0.125F), Probe(0.0625F, 5.0, 6.0), Mark(8)}), {0, 1, 6, 8}},
        {Spawn::Create({Probe(0.25F), Probe(0.5F, 10.0, 20.0)}), {0, 10, 1, 15, 20}},
        {Repeat::Create(Probe(0.5F), 2), {0, 0.5, 1, 0, 0.5, 1}},
        {Repeat::Create(Probe(0.25F), -3), {0, 1}},
        {Repeat::Create(Mark(7), 3), {7, 7, 7}},
    };
    for (int index = 0; const auto& [action, expected] : cases) {
        SCOPED_TRACE(index++);
        // The second run shows that a finished action can be started again and keeps nothing from
        // the first.
        for (int run = 0; run < 2; ++run) {
            Finish(action);
            EXPECT_EQ(std::exchange(seen, {}), expected);
        }
    }
}

TEST_F(ActionsTest, RepeatMakesExactlyItsRunsWhateverTheCount) {
    // Runs of 0.3 seconds end between frames, and 0.3 has no exact float, so rounding could drop
    // or add a run. Each run moves by 1, which makes x count them.
    for (int times = 1; times <= 24; ++times) {
        object->SetLocalPosition(Vec3(0));
        Finish(Repeat::Create(MoveBy::Create(0.3F, 1.0F, 0.0F, 0.0F, Local), times));
        ExpectAt({times, 0, 0});
    }
}

TEST_F(ActionsTest, RepeatForeverCarriesItsOvershootIntoTheNextRun) {
    Start(RepeatForever::Create(Probe(0.4F)));
    // The frames reach 0, 0.25 and 0.5 seconds. The last is 0.1 past the end of the first run, and
    // 0.1 / 0.4 = 0.25.
    Quarters(3);
    EXPECT_NEAR(seen.back(), 0.25, 1e-6);
    EXPECT_EQ(Running(), 1);
}

TEST_F(ActionsTest, CurvesPassThroughKnownPoints) {
    using namespace curves;
    // Not every curve meets 0 and 1 at its ends: ExponentialIn stops at 0.999 and ExponentialInOut
    // starts at 1/2048. The Back curves leave the range on purpose, so code that takes their
    // values must bear some below 0 and above 1.
    const std::vector<std::pair<float, float>> points = {
        {PowerOut(0.5F, 2), 0.70710677F},
        {PowerInOut(0.75F, 2), 0.875F},
        {ExponentialIn(1), 0.999F},
        {ExponentialOut(0.1F), 0.5F},
        {ExponentialInOut(0), 0.00048828125F},
        {SineIn(2.0F / 3), 0.5F},
        {SineOut(1.0F / 3), 0.5F},
        {SineInOut(1.0F / 3), 0.25F},
        {ElasticIn(0.7F, 0.3F), 0.125F},
        {ElasticOut(0.3F, 0.3F), 0.875F},
        {ElasticInOut(0.65F, 0.3F), 0.9375F},
        {BounceIn(1 - 1.5F / 2.75F), 0.25F},
        {BounceOut(2.25F / 2.75F), 0.9375F},
        {BounceInOut(1), 1},
        {BackIn(0.5F), -0.0876975F},
        {BackOut(0.5F), 1.0876975F},
        {BackInOut(0.25F), -0.0996818F},
    };
    for (const auto& [actual, expected] : points) EXPECT_NEAR(actual, expected, 1e-6F);

    // A period of 0 is not kept: once the ease has run, it reads 0.45.
    const auto spring = EaseElasticInOut::Create(Probe(1), 0.0F);
    Finish(spring);
    EXPECT_EQ(spring->getPeriod(), 0.45000002F);
}

TEST_F(ActionsTest, RunnerFindsAndStopsActions) {
    const ActionPtr untagged = Probe(9);
    const std::array<ActionPtr, 2> tagged = {Probe(9), Probe(9)};
    for (const ActionPtr& action : tagged) action->tag = 4;
    // The untagged action is started twice, so four entries run. Stopping by tag removes both
    // tagged ones, and StopAction without an object removes both entries of the one action.
    for (const ActionPtr& action : {tagged[0], untagged, tagged[1], untagged}) Start(action);

    EXPECT_EQ(ActionRunner::GetActionByTag(object, 4), tagged[0]);
    ActionRunner::StopActionByTag(object, 4);
    EXPECT_EQ(Running(), 2);
    ActionRunner::StopAction(nullptr, untagged);
    EXPECT_EQ(Running(), 0);

    Start(untagged);
    // No frame has passed yet, so even the first 0 of a tween that outlived its object would show
    // up in the list.
    engine->GetWorld().DestroyImmediate(*object);
    Quarters(1);
    EXPECT_TRUE(seen.empty());
}

TEST_F(ActionsTest, ACallBackMayStopItsOwnActionAndStartAnother) {
    // The callback changes the runner's actions while the runner is stepping them. Neither the
    // stopped Sequence nor the new action may be lost track of or run twice.
    Start(Sequence::Create({CallFunc::Create([this] {
        ActionRunner::StopAllActions(object);
        Start(Mark(7));
    })}));
    Quarters(2);
    EXPECT_EQ(seen, Values{7});
    EXPECT_EQ(Running(), 0);
}

TEST_F(ActionsTest, OnlyRealTimeActionsMoveWhileTimeStandsStill) {
    const ActionPtr real = Probe(0.25F, 5.0, 6.0);
    real->ignoreTimeScale = true;
    Start(Probe(0.25F));
    Start(real);
    engine->Time().timeScale = 0;
    Quarters(2);
    // Both actions start in the first frame. In the second the scaled one has gained no time and
    // repeats its 0, while the real-time one reaches its end.
    EXPECT_EQ(seen, (Values{0, 5, 0, 6}));
}

TEST_F(ActionsTest, MovesAddUpAndFollowTheirSpace) {
    // Both actions run at once on one object, so each must add its own change to the position;
    // writing start plus offset would wipe out the other's share.
    Start(MoveBy::Create(1, Vec3(1, 0, 0), Local));
    Finish(JumpBy::Create(1, Vec3(0, 1, 0), 2.0F, 3, Local));
    ExpectAt({1, 1, 0});

    Finish(RotateBy::Create(1, Vec3(0, 0, 90), Transform));
    // After the quarter turn the object's own x axis points along the world's y, so y grows from 1
    // to 2.
    Finish(MoveBy::Create(1, Vec3(1, 0, 0), Transform));
    ExpectAt({1, 2, 0});

    engine::Object& parent = engine->GetWorld().Create("parent");
    parent.SetLocalScale(Vec3(2));
    object->SetParent(&parent);
    // The parent doubles lengths, so local x = 3 lies at world x = 6, while the World move ends at
    // 3 itself.
    Finish(MoveTo::Create(1, Vec3(3, 0, 0), Local));
    ExpectAt({6, 0, 0});
    Finish(MoveTo::Create(1, Vec3(3, 0, 0), World));
    ExpectAt({3, 0, 0});
}

TEST_F(ActionsTest, PathsPassThroughTheirMiddles) {
    // Each path starts at (1, 1). The middle of a Bezier curve is (start + 3 * first + 3 * second
    // + end) / 8. For CreateLerp the points are fractions of the way, so (0, 1) means (1, 9) here
    // and y = (1 + 27 + 27 + 9) / 8 = 8.
    const std::vector<std::pair<ActionPtr, Vec3>> cases = {
        {JumpTo::Create(1, Vec3(3, 1, 0), 2.0F, 1, Local), {2, 3, 0}},
        {BezierBy::Create(1, Vec3(8, 0, 0), Vec3(0, 8, 0), Vec3(8, 8, 0), Local), {5, 7, 0}},
        {BezierTo::Create(1, Vec3(9, 1, 0), Vec3(1, 9, 0), Vec3(9, 9, 0), Local), {5, 7, 0}},
        {BezierTo::CreateLerp(1, Vec3(9, 9, 0), Vec3(0, 1, 0), Vec3(0, 1, 0), Local), {2, 8, 0}},
    };
    for (const auto& [action, middle] : cases) {
        object->SetLocalPosition({1, 1, 0});
        action->startWithTarget(object);
        action->update(0.5F);
        ExpectAt(middle);
    }
}

TEST_F(ActionsTest, TurnsTheShortWayAndScalesByFactors) {
    object->SetLocalEulerAngles({350, 10, 0});
    object->SetLocalScale({1, 3, 1});
    Finish(Spawn::Create({RotateTo::Create(1, Vec3(10, 350, 720), Local), ScaleBy::create(1, 2, 2, 1)}));
    // Going from 350 to 10 adds 20, and from 10 to 350 takes off 20, so angles may leave 0 to 360.
    // Only one full turn is taken off: 720 from 0 still turns by 360.
    EXPECT_EQ(object->LocalEulerAngles(), Vec3(370, -10, 360));
    EXPECT_EQ(object->LocalScale(), Vec3(2, 6, 1));
}

TEST_F(ActionsTest, InstantsChangeTheirOwnObjectWhileItLasts) {
    const Target other = engine->GetWorld().Create("other");
    Finish(
        Sequence::Create({SetActive::Create(other, false), SetPosition::Create(other, Vec3(2), Transform)}));
    EXPECT_FALSE(other->ActiveSelf());
    EXPECT_EQ(other->LocalPosition(), Vec3(2));

    // The SetScale that follows finds its object gone and must pass without an error, leaving the
    // runner's own object alone.
    Finish(Sequence::Create({Destroy::Create(other, true), SetScale::Create(other, Vec3(2))}));
    EXPECT_FALSE(other);
    EXPECT_TRUE(object->ActiveSelf());
}

TEST_F(ActionsTest, FadesEveryGraphicFromTheFirstWithoutOvershooting) {
    auto& own = object->Add<engine::TextMesh>();
    auto& hidden = engine->GetWorld().Create("child", object.Get()).Add<engine::TextMesh>();
    hidden.GetObject().SetActive(false);
    own.SetColor({1, 0, 0, 0.5F});

    const auto fade = WidgetAlphaTo::Create(1.0F, object, 0.0F, true);
    fade->startWithTarget(object);
    // All graphics start from the first one's alpha of 0.5, including one on an inactive child
    // whose own alpha was 1.
    EXPECT_EQ(hidden.GetColor(), Color(1, 1, 1, 0.5F));
    // An ease can push progress past 1. Unclamped, the alpha would be 0.5 * (1 - 1.2) = -0.1.
    fade->update(1.2F);
    EXPECT_EQ(own.GetColor(), Color(1, 0, 0, 0));

    // With false, the child's graphic keeps the colour and the alpha of 0 that the fade left it.
    Finish(WidgetColorTo::Create(1.0F, &own, Color(0, 0, 1, 1), false));
    EXPECT_EQ(own.GetColor(), Color(0, 0, 1, 1));
    EXPECT_EQ(hidden.GetColor(), Color(1, 1, 1, 0));
}

}  // namespace
}  // namespace actions
