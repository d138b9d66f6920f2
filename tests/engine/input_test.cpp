/*
 * Feeds finger and back-key events to Input between frames and compares what each frame shows,
 * written as a compact string. Events wait in a queue that BeginFrame draws from, so phases of one
 * finger that arrive together are spread over several frames.
 */
#include "engine/input/input.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

/// What the next frames show: each touch as finger, phase letter and x, and "<" for the back key.
std::string Frames(Input& input, int count) {
    std::string seen;
    for (int frame = 0; frame < count; ++frame) {
        input.BeginFrame();
        for (const Touch& touch : input.Touches()) {
            // The phase's number picks the letter, so the letters must stay in the order of the
            // enum.
            seen += fmt::format("{}{}{} ", touch.fingerId, "BMSEC"[static_cast<int>(touch.phase)],
                                touch.position.x);
        }
        seen += input.BackPressed() ? "<|" : "|";
    }
    return seen;
}

TEST(Input, GesturesShorterThanAFrameKeepEveryPhase) {
    Input input;
    input.FingerDown(0, {1, 0});
    input.FingerUp(0, {1, 0});
    input.FingerDown(0, {2, 0});
    input.FingerMove(0, {3, 0});
    input.FingerMove(0, {4, 0});
    input.FingerUp(0, {5, 0});
    input.PressBack();
    input.PressBack();
    // The moves to 3 and 4 merge into one, but a press and its release never share a frame. The
    // second back press waits one frame for the first.
    EXPECT_EQ(Frames(input, 7), "0B1 |0E1 |0B2 |0M4 |0E5 <|<||");
}

TEST(Input, FollowsSeveralFingersUntilTheyAreCancelled) {
    Input input;
    input.FingerDown(1, {1, 0});
    input.FingerDown(2, {2, 0});
    input.FingerMove(2, {4, 0});
    input.FingerMove(2, {7, 0});
    EXPECT_EQ(Frames(input, 2), "1B1 2B2 |1S1 2M7 |");
    // Both moves fell into one frame, so the delta spans them: 7 - 2 = 5.
    EXPECT_EQ(input.Touches()[1].deltaPosition, Vec2(5, 0));
    EXPECT_EQ(input.PointerPosition(), Vec2(1, 0));

    // Finger 1 is already down, so its old touch is cancelled before the new one begins a frame
    // later. The release after the cancelling shows nothing.
    input.FingerDown(1, {9, 0});
    input.CancelTouches();
    input.FingerUp(1, {9, 0});
    EXPECT_EQ(Frames(input, 4), "1C1 2S7 |2S7 1B9 |2C7 1C9 ||");
}

TEST(Input, HoveringIsNoTouchAndConsumingLastsOneFrame) {
    Input input;
    input.FingerMove(0, {3, 4});
    EXPECT_EQ(Frames(input, 1), "|");
    EXPECT_EQ(input.PointerPosition(), Vec2(3, 4));

    input.FingerDown(0, {3, 4});
    input.PressBack();
    input.BeginFrame();
    input.Consume();
    EXPECT_TRUE(input.Touches().empty());
    EXPECT_FALSE(input.BackPressed());
    // The finger is still down and shows again, while the consumed back press is gone for good.
    EXPECT_EQ(Frames(input, 1), "0S3 |");
}

}  // namespace
}  // namespace engine
