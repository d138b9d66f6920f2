/*
 * Checks the order of boxes in Messages without a view to draw them. A screen's question, set by
 * Open and removed by Close, stands behind interruptions, which queue up and each carry a callback
 * for their answer. The tests watch which box shows and which answers arrive.
 */
#include "game/hub/messages.h"

#include <gmock/gmock.h>

#include "game/hub/screens.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::Pair;

class MessagesTest : public testing::Test {
protected:
    void Interrupt(const std::string& text) {
        // The text is captured by value because the answer comes after this function has returned.
        messages.Interrupt({.text = text},
                           [this, text](Answer answer) { answers.emplace_back(text, answer); });
    }

    std::string Showing() const { return messages.Showing() ? messages.Showing()->text : "nothing"; }

    // Declared before messages, which is constructed from it.
    engine::Handle<MessageBoxView> noView;
    Messages messages{noView};
    std::vector<std::pair<std::string, Answer>> answers;
};

TEST_F(MessagesTest, InterruptionsTakeTurnsAndAreEachAnsweredOnce) {
    Interrupt("first");
    Interrupt("second");
    EXPECT_EQ(Showing(), "first");

    EXPECT_TRUE(messages.AnswerInterruption(Answer::Yes));
    EXPECT_EQ(Showing(), "second");
    messages.Dismiss();
    // The second Dismiss finds no box and must add no answer; the first one counted as No.
    messages.Dismiss();

    EXPECT_THAT(answers, ElementsAre(Pair("first", Answer::Yes), Pair("second", Answer::No)));
    EXPECT_EQ(Showing(), "nothing");
}

TEST_F(MessagesTest, AQuestionComesBackAfterAnInterruption) {
    messages.Open({.text = "again?"});
    Interrupt("reward");
    EXPECT_EQ(Showing(), "reward");

    messages.Dismiss();
    EXPECT_EQ(Showing(), "again?");
    // Only the question is left, and AnswerInterruption does not answer that.
    EXPECT_FALSE(messages.AnswerInterruption(Answer::Yes));
}

TEST_F(MessagesTest, AScreenCanNeitherReplaceNorCloseAnInterruption) {
    Interrupt("error");
    messages.Open({.text = "buy?"});
    messages.Close();

    EXPECT_EQ(Showing(), "error");
    EXPECT_TRUE(answers.empty());
}

TEST_F(MessagesTest, AnAnswerMayRaiseTheNextBox) {
    // The callback queues a box while the old one is being answered, so removing the old one must
    // not take the new one with it.
    messages.Interrupt({.text = "refund"}, [this](Answer) { Interrupt("another refund"); });
    messages.Dismiss();
    EXPECT_EQ(Showing(), "another refund");
}

}  // namespace
}  // namespace game
