#include "app/game.h"
#include "flow/flow_fixture.h"
#include "game/hub/store.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class PagesTest : public FlowTest {
protected:
    void Open(CurrentScene screen) {
        Hub().SceneTransition(screen);
        player.WaitFor(screen);
    }

    /// Up to the frame in which the page's query goes out.
    void OpenUntilQuery(CurrentScene screen) {
        // Stops while the query is still open, so that the test itself can decide how it is
        // answered.
        Hub().SceneTransition(screen);
        player.WaitUntil("the query", [&] { return Hub().IsAt(screen, State::WaitingForCallBack); });
    }
};

TEST_F(PagesTest, EveryPageOpensAndTheBackKeyReturnsToTheMenu) {
    for (const CurrentScene screen : {CurrentScene::Chest, CurrentScene::SignIn, CurrentScene::Leaderboard,
                                      CurrentScene::Friend, CurrentScene::Level, CurrentScene::Rename}) {
        const StandInPage& page = StandIn(screen);
        Open(screen);
        player.Back();
        player.WaitFor(CurrentScene::Menu);
        // The match is on the whole list in order, so a page that is prepared twice or closed
        // twice fails as well.
        EXPECT_THAT(page.calls, ElementsAre("Initialization", "Transition", "Close")) << NameOf(screen);
    }
}

TEST_F(PagesTest, TheBackKeyGoesThroughAScreensMainPageAndThenAsksToQuit) {
    StandIn(CurrentScene::Daily);
    // Starting from a page other than the main one makes the first Back stay within the screen and
    // only the second leave it. On the menu a third Back raises the question, and a fourth takes
    // it away again without quitting.
    Hub().currentDailyPage = Page::All;
    Open(CurrentScene::Daily);

    player.Back();
    player.WaitFor(CurrentScene::Daily);
    EXPECT_EQ(Hub().currentDailyPage, Page::MainDaily);
    player.Back();
    player.WaitFor(CurrentScene::Menu);

    player.Back();
    ASSERT_TRUE(Hub().messages.Question());
    EXPECT_EQ(Hub().messages.Question()->buttons.size(), 3U);
    player.Back();
    EXPECT_TRUE(player.Listens(CurrentScene::Menu));
}

TEST_F(PagesTest, ALateAnswerDisturbsNoOtherScreen) {
    const StandInPage& chest = StandIn(CurrentScene::Chest);
    StandIn(CurrentScene::Level);
    // Both outcomes of each answer are tried on both screens, because a failure could disturb a
    // screen with a box just as a success could by opening a page.
    for (const CurrentScene screen : {CurrentScene::Menu, CurrentScene::Level}) {
        Open(screen);
        for (const char* answer :
             {"OnLoginSuccess", "Treasure", "RequestSignInSuccess", "RequestLeaderboardsSuccess",
              "RequestFriendSuccess", "onRandomUserQuery"}) {
            for (const bool success : {true, false}) Deliver(answer, success);
            EXPECT_TRUE(player.Listens(screen)) << answer;
        }
    }
    // No test step opened the chest, so one recorded call would mean that a late answer had
    // reached its page.
    EXPECT_TRUE(chest.calls.empty());
}

TEST_F(PagesTest, AFailedQuerySaysSoAndLeavesThePageUnopened) {
    const StandInPage& rankings = StandIn(CurrentScene::Leaderboard);
    OpenUntilQuery(CurrentScene::Leaderboard);
    Deliver("RequestLeaderboardsSuccess", false);
    EXPECT_THAT(Reply(), HasSubstr("went wrong"));
    player.WaitFor(CurrentScene::Menu);
    // The list is empty, without even "Initialization": a failed query ends the opening before the
    // page is touched.
    EXPECT_TRUE(rankings.calls.empty());

    StandIn(CurrentScene::SignIn);
    StandIn(CurrentScene::Quest);
    // A failed sign-in query has another way out than the rankings: Back leads on to the main
    // quest page, not to the menu.
    OpenUntilQuery(CurrentScene::SignIn);
    Deliver("RequestSignInSuccess", false);
    player.Back();
    player.WaitFor(CurrentScene::Quest);
    EXPECT_EQ(Hub().currentPage, Page::MainQuest);
}

TEST_F(PagesTest, OfflineAPageSaysSoAndTheBackKeyStillLeadsOut) {
    const StandInPage& chest = StandIn(CurrentScene::Chest);
    // The host has to be offline before the transition starts, as that is what sends the query.
    player.Game().Host().SetConduct({.offline = true});
    Hub().SceneTransition(CurrentScene::Chest);

    player.WaitForBox();
    EXPECT_THAT(Hub().messages.Showing()->text, HasSubstr("out of reach"));
    player.Back();
    player.WaitFor(CurrentScene::Menu);
    EXPECT_TRUE(chest.calls.empty());
}

TEST_F(PagesTest, TheSignInBoardReturnsByItselfAfterThreeSeconds) {
    StandIn(CurrentScene::SignIn);
    Open(CurrentScene::SignIn);
    // The state is set by hand to start the countdown. The two waits bracket the three seconds: at
    // 2.9 the board still stands, at 3.1 the menu must be there. The scene is compared directly,
    // since WaitFor would also accept a later return.
    Hub().sceneState = State::AutoReturning;

    player.Wait(2.9F);
    EXPECT_EQ(Hub().sceneState, State::AutoReturning);
    player.Wait(0.2F);
    EXPECT_EQ(Hub().currentScene, CurrentScene::Menu);
}

/// Keeps the answers to the backend's boxes.
struct BoxListener final : engine::Component {
    void Awake() override {
        // The box sends its answer by name to an object, so the name exposed here must be the one
        // that is passed to PopupMessage, and the listener must sit on the object passed with it.
        Expose<int>("onPopupBack", [this](int button) { answers.push_back(button); });
    }
    std::vector<int> answers;
};

TEST_F(PagesTest, BackendBoxesAreUnseenOnlyWhileOpponentsAreSought) {
    StandIn(CurrentScene::Chest);
    Open(CurrentScene::Chest);
    const auto& listener = Hub().gameManager_Obj->Add<BoxListener>();
    const auto raise = [&] {
        Hub().PopupMessage("50% lost", {"Retry", "Close"}, Hub().gameManager_Obj, "onPopupBack");
    };

    // While opponents are sought, the box is answered with 0 at once and is not shown.
    Hub().isQuering = true;
    raise();
    EXPECT_THAT(listener.answers, ElementsAre(0));

    // A failed search ends the seeking too, so the next two boxes are shown, one after the other.
    // Yes gives 1 and Back gives 0, which with the unseen box's 0 makes 0, 1, 0.
    Deliver("onRandomUserQuery", false);
    raise();
    raise();
    EXPECT_EQ(Reply(Answer::Yes), "50% lost");
    player.Back();
    EXPECT_THAT(listener.answers, ElementsAre(0, 1, 0));
    EXPECT_TRUE(player.Listens(CurrentScene::Chest));
}

TEST_F(PagesTest, TheMenuGoesOnWhateverBecomesOfTheLobbyMessage) {
    // Two fields are too few for a box, so the first case shows none. In the others the second
    // field labels the accepting button and the third the refusing one, which comes first in the
    // box. A text of "-" with "purchaseDiscount" is replaced by the game's own offer.
    const std::pair<Store::Fields, std::string> cases[] = {
        {{"short", "message"}, ""},
        {{"Half price!", "Go", "Later", "news"}, "Half price!"},
        {{"-", "Buy", "Later", "purchaseDiscount"}, "Buy 200 diamonds"},
    };
    for (const auto& [fields, shown] : cases) {
        // Each round puts the menu back to waiting for its message, as the round before has ended
        // that wait.
        Hub().sceneState = State::WaitingForCallBack;
        Deliver("OnMessageCallBack", fields);
        ASSERT_EQ(Hub().messages.Showing() != nullptr, !shown.empty());
        if (const Message* box = Hub().messages.Showing()) {
            EXPECT_THAT(box->text, HasSubstr(shown));
            EXPECT_EQ(box->buttons.front(), "Later");
            player.Back();
        }
        player.WaitFor(CurrentScene::Menu);
    }
}

TEST_F(PagesTest, ABoardOpenedByTheMenuGivesWayToTheQuestsWhenThereIsNothingToSign) {
    Open(CurrentScene::SignIn);
    // Signing today's field first leaves the board with nothing to sign, which is the condition
    // for the menu's own opening to pass on to the quests.
    player.Tap("1/btn_On");
    player.WaitFor(CurrentScene::Menu);

    Hub().signInFromMenu = true;
    Hub().SceneTransition(CurrentScene::SignIn);
    player.WaitFor(CurrentScene::Quest);
    EXPECT_EQ(Hub().currentPage, Page::MainQuest);
}

}  // namespace
}  // namespace game
