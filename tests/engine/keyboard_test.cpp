/*
 * Drives the on-screen keyboard through text calls, taps and the back key, and checks both the
 * entry its caller holds and the objects it draws. Open hands out an entry whose text and status
 * change as the user goes on. While the keyboard deals with a touch or key, the game's Input must
 * show nothing of it, so the helpers check this after each step.
 */
#include "engine/input/keyboard.h"

#include <gtest/gtest.h>

#include "engine/graphics/text_mesh.h"
#include "engine/input/input.h"
#include "engine/scene/camera.h"
#include "engine/scene/world.h"
#include "support/test_engine.h"

namespace engine {
namespace {

using Status = KeyboardEntry::Status;

class KeyboardTest : public ::testing::Test {
protected:
    Object* Part(const std::string& path) { return engine->GetWorld().Find("Keyboard/" + path); }
    std::string Shown(const std::string& part) { return Part("Panel/Line/" + part)->Get<TextMesh>()->Text(); }

    Vec2 PlaceOf(const std::string& path) {
        return engine->GetCamera().WorldToScreenPoint(Part(path)->Position());
    }

    void StepUnseenByTheGame() {
        engine.Step();
        EXPECT_TRUE(input.Touches().empty());
        EXPECT_FALSE(input.BackPressed());
    }

    // Press and release appear in separate frames, so a tap takes two steps.
    void Tap(Vec2 point) {
        input.FingerDown(0, point);
        input.FingerUp(0, point);
        StepUnseenByTheGame();
        StepUnseenByTheGame();
    }

    // The references below are bound to parts of the engine, so it must be declared first.
    testing::TestEngine engine{Size{1024, 768}};
    Keyboard& keyboard = engine->GetKeyboard();
    Input& input = engine->GetInput();
};

TEST_F(KeyboardTest, EditsWholeCharactersOfOneLineUpToTheLimit) {
    const auto entry = keyboard.Open("A玩", 5);
    keyboard.Backspace();
    keyboard.Compose("ㄐㄧㄚ");
    // An unfinished composition is on show, so this Backspace leaves the entry's text alone; the
    // one before removed a whole multi-byte character.
    keyboard.Backspace();
    EXPECT_EQ(entry->text, "A");
    EXPECT_EQ(Shown("Unfinished"), "ㄐㄧㄚ");

    // The literal is split because "bcde" would otherwise be read as further digits of the hex
    // escape. The line break is dropped, the invalid byte becomes U+FFFD, and after "A" there is
    // room for four characters, so "de" is cut off.
    keyboard.Type(
        "家\n\xff"
        "bcde");
    EXPECT_EQ(entry->text, "A家\uFFFDbc");
    EXPECT_EQ(Shown("Text"), entry->text);
    EXPECT_EQ(Shown("Unfinished"), "");
    keyboard.Finish();
    // The entry is done, and further keys must not change it.
    keyboard.Backspace();
    EXPECT_EQ(entry->status, Status::Done);
    EXPECT_EQ(entry->text, "A家\uFFFDbc");
}

TEST_F(KeyboardTest, ALongTextShowsItsEnd) {
    // A limit of 0 does not shorten the 103 characters.
    const auto entry = keyboard.Open(std::string(100, 'W') + "end", 0);
    EXPECT_TRUE(Shown("Text").ends_with("Wend"));
    EXPECT_LT(PlaceOf("Panel/Line/Caret").x, PlaceOf("Panel/Done").x);
}

TEST_F(KeyboardTest, TapsAndTheBackKeyEndItWithoutReachingTheGame) {
    auto entry = keyboard.Open("", 8);
    Tap(PlaceOf("Panel/Field"));
    EXPECT_EQ(entry->status, Status::Open);
    Tap(PlaceOf("Panel/Done"));
    EXPECT_EQ(entry->status, Status::Done);

    entry = keyboard.Open("", 8);
    Tap({5, 5});
    EXPECT_EQ(entry->status, Status::Canceled);

    entry = keyboard.Open("", 8);
    // The back key closes the keyboard while a finger is still down. That finger's release belongs
    // to the closed keyboard and stays hidden; the next press is the game's again.
    input.FingerDown(0, {5, 5});
    input.PressBack();
    StepUnseenByTheGame();
    EXPECT_EQ(entry->status, Status::Canceled);
    input.FingerUp(0, {5, 5});
    StepUnseenByTheGame();

    input.FingerDown(0, {5, 5});
    engine.Step();
    EXPECT_EQ(input.Touches().size(), 1U);
}

TEST_F(KeyboardTest, ClosesForANewEntryAndWhenLetGo) {
    const auto first = keyboard.Open("", 8);
    auto second = keyboard.Open("", 8);
    EXPECT_EQ(first->status, Status::Canceled);
    EXPECT_TRUE(keyboard.IsOpen());
    // The caller's entry keeps the keyboard open. Letting go of it closes the keyboard by the next
    // step, without a call.
    second.reset();
    engine.Step();
    EXPECT_FALSE(keyboard.IsOpen());
    EXPECT_EQ(Part("Panel"), nullptr);
}

}  // namespace
}  // namespace engine
