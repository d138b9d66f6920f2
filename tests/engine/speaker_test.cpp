/*
 * Plays sounds through SDL's disk and dummy drivers, or with no working driver, and checks what
 * the speaker reports about them. OpenWithDriver chooses the driver through the environment, and
 * Eventually waits for playback that runs on its own.
 */
#include <cstdlib>
#include <thread>

#include <gtest/gtest.h>

#include "engine/sdl/devices.h"
#include "engine/storage/files.h"
#include "engine/storage/resources.h"
#include "engine/storage/temporary_folder.h"

namespace engine {
namespace {

std::unique_ptr<Speaker> OpenWithDriver(const char* driver) {
    setenv("SDL_AUDIODRIVER", driver, 1);
    auto speaker = OpenSpeaker();
    unsetenv("SDL_AUDIODRIVER");
    return speaker;
}

std::filesystem::path Sound(const std::string& name) {
    return Resources(Resources::DefaultFolder()).Locate("audio/" + name + ".ogg").value();
}

// Gives up after about 30 seconds, then asks once more for the result.
bool Eventually(const auto& condition) {
    for (int tries = 0; tries < 3000 && !condition(); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return condition();
}

TEST(Speaker, TwoPiecesOfMusicOverlapAndReachTheDevice) {
    const TemporaryFolder folder;
    const auto recording = folder.Path() / "recording";
    // Has to be set before the speaker opens, so that the disk driver writes to this file.
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    const auto speaker = OpenWithDriver("disk");

    const int lobby = speaker->Play(Sound("music_lobby"), 1, true);
    const int table = speaker->Play(Sound("music_table"), 0, true);
    // The second piece has volume 0, so a byte other than zero must come from the first.
    EXPECT_TRUE(Eventually(
        [&] { return ReadFile(recording).value_or("").find_first_not_of('\0') != std::string::npos; }));
    EXPECT_TRUE(speaker->IsPlaying(lobby));
    speaker->Stop(lobby);
    EXPECT_FALSE(speaker->IsPlaying(lobby));
    EXPECT_TRUE(speaker->IsPlaying(table));
}

TEST(Speaker, AShortSoundEndsAndItsNumberThenMeansNothing) {
    const auto speaker = OpenWithDriver("dummy");
    const int click = speaker->Play(Sound("click"), 1, false);
    ASSERT_NE(click, 0);
    EXPECT_TRUE(Eventually([&] { return !speaker->IsPlaying(click); }));

    const int looping = speaker->Play(Sound("click"), 1, true);
    // The ended sound's number must not reach the new one.
    speaker->Stop(click);
    EXPECT_TRUE(speaker->IsPlaying(looping));
    EXPECT_EQ(speaker->Play("/proc/self/status", 1, true), 0);
}

TEST(Speaker, NoDeviceMeansSilence) {
    const auto speaker = OpenWithDriver("none such");
    // Without a device a short sound counts as over at once, while looping music still counts as
    // playing until stopped.
    EXPECT_FALSE(speaker->IsPlaying(speaker->Play(Sound("click"), 1, false)));
    EXPECT_TRUE(speaker->IsPlaying(speaker->Play(Sound("music_lobby"), 1, true)));
}

}  // namespace
}  // namespace engine
