/*
 * Sends raw finger events through a running game and checks what reaches buttons, the scroll list
 * and message boxes. The fixture opens a page with one button on a list, in front of a wider drag
 * surface, and counts the taps that the button's route receives. A gesture puts a finger down,
 * moves it frame by frame and lifts it at the last point traced. The tests then look at the tap
 * count, the button's scale, the list's position or the box still showing.
 */
#include "engine/clips/animation.h"
#include "engine/input/input.h"
#include "engine/scene/camera.h"
#include "engine/scene/collider.h"
#include "engine/scene/world.h"
#include "flow/flow_fixture.h"
#include "game/lobby/frame/scroll_list.h"

namespace game {
namespace {

/// A page with a list of one button, in front of a drag surface.
class ListPage final : public LobbyScreen {
public:
    explicit ListPage(GameManager& hub) : LobbyScreen(hub, CurrentScene::History) {}

    void Initialization() override {}
    bool IsPlaying() const override { return false; }
    void UpdateInformation() override { list.Update(); }
    void Transition() override {}
    ScrollList* CurrentList() override { return &list; }

    ScrollList list;
};

class TouchManagerTest : public FlowTest {
protected:
    // World points, chosen against the boxes built below: the button reaches from -2 to 2 along x,
    // the surface from -6 to 6 along x and from -2 to 2 along y. So x = -3 meets the surface alone
    // and y = -4 misses both, as long as the list stands at 0.
    static constexpr engine::Vec2 kOnButton{0, 0};
    static constexpr engine::Vec2 kOnSurface{-3, 0};
    static constexpr engine::Vec2 kOutside{0, -4};

    TouchManagerTest() {
        root.SetSortingLayer("Page");
        AddBox("btn_Slide", root, {12, 4, 0}).SetTag("Slide_Button");
        engine::Object& anchor = player.Engine().GetWorld().Create("Anchor", &root);
        page.list = ScrollList(anchor, {.far = -20});
        button = AddBox("btn_Test", anchor, {4, 2, 0});
        auto& clips = button->Add<engine::Animation>();
        for (const std::string clip : {"Button_In", "Button_Out"}) clips.AddClip("button/" + clip, clip);

        Hub().routes.OnButton("btn_Test", [this] { ++taps; });
        Hub().SceneTransition(CurrentScene::History);
        player.WaitFor(CurrentScene::History);
    }

    engine::Object& AddBox(const char* name, engine::Object& parent, engine::Vec3 size) const {
        engine::Object& object = player.Engine().GetWorld().Create(name, &parent);
        object.Add<engine::BoxCollider>().size = size;
        return object;
    }

    engine::Input& Input() const { return player.Engine().GetInput(); }
    engine::Vec2 Pixel(engine::Vec2 world) const {
        return player.Engine().GetCamera().WorldToScreenPoint({world, 0});
    }
    bool LooksPressed() const { return button->LocalScale().x < 1; }

    /// Puts a finger on the first point and moves it through the others.
    void Trace(const std::vector<engine::Vec2>& points) {
        Input().FingerDown(0, Pixel(points.front()));
        player.Step();
        // The first point is sent again as a move, so even a plain tap spends a further frame
        // under a resting finger. Each move gets a frame of its own.
        for (const engine::Vec2 point : points) {
            Input().FingerMove(0, Pixel(point));
            player.Step();
        }
        last = points.back();
    }

    // Needs a Trace before it, which sets the point to lift from. The wait gives the release time
    // to play out before a test looks at the button.
    void Lift() {
        Input().FingerUp(0, Pixel(last));
        player.Wait(0.3F);
    }

    engine::Object& root = player.Engine().GetWorld().Create("Page");
    ListPage& page = root.Add<ListPage>(Hub());
    engine::Handle<engine::Object> button;
    engine::Vec2 last{0};
    int taps = 0;
};

TEST_F(TouchManagerTest, AButtonActsOnlyWhenTheFingerLiftsWhereItWentDown) {
    // The last gesture never leaves the button, which is 4 units wide, yet moving by a whole unit
    // costs it the tap, while the small wobble of the second does not.
    const std::tuple<const char*, std::vector<engine::Vec2>, int> cases[] = {
        {"a tap", {kOnButton}, 1},
        {"a shaky tap", {kOnButton, {0.2F, 0.1F}}, 1},
        {"sliding off", {kOnButton, kOutside}, 0},
        {"sliding on", {kOutside, kOnButton}, 0},
        {"by way of the drag surface", {kOnButton, kOnSurface, kOnButton}, 0},
        {"a drag within the button", {kOnButton, {-1, 0}}, 0},
    };
    for (const auto& [gesture, points, expected] : cases) {
        taps = 0;
        // A drag in an earlier case may have carried the button away from its starting point.
        page.list.Reset();
        Trace(points);
        Lift();
        EXPECT_EQ(taps, expected) << gesture;
        EXPECT_FALSE(LooksPressed()) << gesture;
    }
}

TEST_F(TouchManagerTest, TheListFollowsADragFromItsSurfaceOrFromOneOfItsButtons) {
    for (const engine::Vec2 from : {kOnSurface, kOnButton}) {
        page.list.Reset();
        // Two moves of a frame each bring the list to -2.5. The finger lifts without having
        // rested, so the list runs on past -3.
        Trace({from, from - engine::Vec2(1, 0), from - engine::Vec2(2.5F, 0)});
        EXPECT_NEAR(page.list.Position(), -2.5, 0.01);
        Lift();
        EXPECT_LT(page.list.Position(), -3);
    }
}

TEST_F(TouchManagerTest, ASecondFingerSpoilsTheTap) {
    Trace({kOnButton});
    player.Wait(0.1F);
    EXPECT_TRUE(LooksPressed());

    // The second finger lands clear of the button and the first still lifts where it went down, so
    // the mere presence of the second is what voids the tap.
    Input().FingerDown(1, Pixel(kOutside));
    Lift();
    Input().FingerUp(1, Pixel(kOutside));
    player.Wait(0.3F);
    EXPECT_EQ(taps, 0);
    EXPECT_FALSE(LooksPressed());
}

TEST_F(TouchManagerTest, ACancelledTouchNeitherTapsNorAnswers) {
    Trace({kOnButton});
    Input().CancelTouches();
    player.Wait(0.3F);
    EXPECT_EQ(taps, 0);
    EXPECT_FALSE(LooksPressed());

    Hub().messages.Notify("Hello");
    player.Wait(0.5F);
    Input().FingerDown(0, drive::AimAt(player.Engine(), "btn_pop_No"));
    player.Step();
    Input().CancelTouches();
    player.Wait(0.3F);
    EXPECT_TRUE(Hub().messages.Showing());
}

TEST_F(TouchManagerTest, ABoxThatOpensUnderTheFingerIsNotAnsweredByIt) {
    Trace({kOnButton});
    Hub().messages.Notify("Hello");
    player.Wait(0.3F);
    // The press began on the page's button, before the box opened, so lifting over the box's own
    // button must not count as an answer.
    Input().FingerUp(0, drive::AimAt(player.Engine(), "btn_pop_No"));
    player.Wait(0.3F);

    EXPECT_TRUE(Hub().messages.Showing());
    EXPECT_EQ(taps, 0);
    EXPECT_FALSE(LooksPressed());
}

TEST_F(TouchManagerTest, AnAnswerFindsTheRowOfItsKindAndThenThatOfItsScreen) {
    std::vector<std::string> heard;
    const auto note = [&](const char* row) {
        return [&heard, row](const Message& question) { heard.push_back(row + question.text); };
    };
    const auto answer = [&](int kind, const char* tap) {
        Hub().messages.Open(
            {.text = std::to_string(kind), .buttons = {BTN_TEXT_NO, BTN_TEXT_YES}, .kind = BoxKind{kind}});
        player.Tap(tap);
        return Hub().messages.Showing() == nullptr;
    };
    Hub().routes.OnYes(CurrentScene::History, BoxKind{1}, note("yes "));
    Hub().routes.OnNo(CurrentScene::History, BoxKind{1}, note("no "));
    Hub().routes.OnNo(CurrentScene::History, kAnyKind, note("any no "));

    // Kind 1 has its own row for No, which wins over the one for any kind; kind 2 falls back to
    // that. Yes has no row that fits kind 2, so the box stays open and answer returns false.
    EXPECT_TRUE(answer(1, "btn_pop_Yes"));
    EXPECT_TRUE(answer(1, "btn_pop_No"));
    EXPECT_TRUE(answer(2, "btn_pop_No"));
    EXPECT_FALSE(answer(2, "btn_pop_Yes"));
    EXPECT_THAT(heard, testing::ElementsAre("yes 1", "no 1", "any no 2"));
}

TEST_F(TouchManagerTest, NoTapGetsThroughWhileTheLobbyWaitsOrABoxShows) {
    const auto tap = [&] {
        Trace({kOnButton});
        Lift();
    };
    for (const State state : {State::TextureLoading, State::WaitingForCallBack, State::WaitingForSignIn}) {
        Hub().sceneState = state;
        tap();
        EXPECT_EQ(taps, 0) << NameOf(state);
    }
    Hub().sceneState = State::Listening;
    Hub().canTouch = false;
    tap();
    EXPECT_EQ(taps, 0);

    // In front of the box's own mask, so that only the gate can stop the tap.
    Hub().canTouch = true;
    root.SetSortingLayer("Keyboard");
    Hub().messages.Notify("Wait");
    tap();
    EXPECT_EQ(taps, 0);

    Reply();
    tap();
    // The count is not reset in this test, so exactly one tap here also shows that none of the
    // blocked ones was kept and delivered late.
    EXPECT_EQ(taps, 1);
}

}  // namespace
}  // namespace game
