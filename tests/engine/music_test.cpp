/*
 * Decodes real pieces of music and compares the samples they hold with those a playhead mixes out
 * of them. Decoded opens a piece and waits for its decoding, which goes on while the test sleeps;
 * the tests then read the result through Ready and play it through MixInto. StepAt and UsualStep
 * measure how far neighbouring samples lie apart, so that a click at the loop's seam can be told
 * from ordinary sound. The other tests cover an ending, a lower volume, damaged files and an early
 * Stop.
 */
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/sdl/decoded_music.h"
#include "engine/storage/files.h"
#include "engine/storage/resources.h"
#include "engine/storage/temporary_folder.h"

namespace engine {
namespace {

constexpr int kFullVolume = 128;

std::filesystem::path Music(const std::string& name) {
    return Resources(Resources::DefaultFolder()).Locate("audio/" + name + ".ogg").value();
}

// Polls every 10 ms for up to 3000 tries, about 30 seconds. The result is null if the file can't
// be opened and may still be incomplete after the last try, so callers check for both.
std::shared_ptr<DecodedMusic> Decoded(const std::filesystem::path& file) {
    auto music = DecodedMusic::Open(file);
    for (int tries = 0; music && tries < 3000 && !music->Complete(); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return music;
}

/// The step from the sample before, in the same channel.
int StepAt(const std::vector<std::int16_t>& samples, std::size_t index) {
    // Channels are interleaved, so the same channel's last sample lies kChannels back; index must
    // be at least kChannels.
    return std::abs(samples[index] - samples[index - DecodedMusic::kChannels]);
}

/// A step that 99% of those over [from, to) do not exceed.
int UsualStep(const std::vector<std::int16_t>& samples, std::size_t from, std::size_t to) {
    // The range must not be empty and from must be at least kChannels. Of 200 steps the one at
    // index 198 is taken, which leaves out a lone spike that would raise the limit.
    std::vector<int> steps;
    for (std::size_t index = from; index < to; ++index) steps.push_back(StepAt(samples, index));
    const auto percentile = steps.begin() + static_cast<std::ptrdiff_t>(steps.size() * 99 / 100);
    std::nth_element(steps.begin(), percentile, steps.end());
    return *percentile;
}

class LoopedMusic : public ::testing::TestWithParam<const char*> {};

TEST_P(LoopedMusic, PlaysRoundWithTheSameSamplesAndNoStepAtTheSeam) {
    const auto music = Decoded(Music(GetParam()));
    ASSERT_TRUE(music && music->Complete());
    const std::span<const std::int16_t> piece = music->Ready();
    // Keeps the kRate samples read before the seam, and the 2 * kRate compared after it, within a
    // single pass of the piece.
    ASSERT_GT(piece.size(), std::size_t{DecodedMusic::kRate} * 10);

    // Two buffers that do not divide the piece, so that the seam falls inside one.
    MusicPlayhead playhead(music, /*loop=*/true);
    std::vector<std::int16_t> heard(piece.size() + 2 * DecodedMusic::kRate);
    // As the piece is longer than 10 * kRate, this split comes before its end. The playhead has to
    // carry its place from the first call to the second, which then crosses the seam.
    const std::size_t half = heard.size() / 2 + 1;
    ASSERT_TRUE(playhead.MixInto(std::span(heard).first(half), kFullVolume));
    ASSERT_TRUE(playhead.MixInto(std::span(heard).subspan(half), kFullVolume));

    EXPECT_TRUE(std::equal(piece.begin(), piece.end(), heard.begin()));
    EXPECT_TRUE(
        std::equal(heard.begin() + static_cast<std::ptrdiff_t>(piece.size()), heard.end(), piece.begin()));
    const std::size_t seam = piece.size();
    const int usual = UsualStep(heard, seam - DecodedMusic::kRate, seam + DecodedMusic::kRate);
    // These are the first samples of each channel after the seam, the ones whose step reaches back
    // to the end of the piece.
    for (std::size_t index = seam; index < seam + DecodedMusic::kChannels; ++index)
        EXPECT_LE(StepAt(heard, index), usual) << "a click where the music starts again";
}

INSTANTIATE_TEST_SUITE_P(EveryPiece, LoopedMusic,
                         ::testing::Values("music_lobby", "music_table", "music_game_over"));

TEST(DecodedMusic, APieceThatDoesNotLoopEndsAndQuietensWithTheVolume) {
    const auto music = Decoded(Music("music_game_over"));
    ASSERT_TRUE(music);
    MusicPlayhead playhead(music, /*loop=*/false);
    std::vector<std::int16_t> heard(music->Ready().size() + 4, 0);
    // Four samples more than the piece holds make the playhead run out, which it reports with
    // false; the zeros there stay untouched.
    EXPECT_FALSE(playhead.MixInto(heard, kFullVolume / 4));
    EXPECT_EQ(heard.back(), 0);

    const auto loudest = [](std::span<const std::int16_t> samples) {
        // The maximum is chosen by magnitude but returned with its sign, hence the abs around each
        // result below.
        return std::ranges::max(samples, {}, [](std::int16_t sample) { return std::abs(sample); });
    };
    EXPECT_NEAR(std::abs(loudest(heard)), std::abs(loudest(music->Ready())) / 4, 2);
}

TEST(DecodedMusic, DamageEndsOrSkipsPartOfAPieceAndNothingElse) {
    const TemporaryFolder folder;
    std::string bytes = ReadFile(Music("music_game_over")).value();
    const auto damaged = folder.Path() / "damaged.ogg";
    // Begins a third of the way in, so the headers at the front stay whole. The file must have at
    // least 30,000 bytes for the fill to fit.
    std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(bytes.size() / 3), 20'000, '\x5a');
    ASSERT_TRUE(WriteFile(damaged, bytes));
    const auto music = Decoded(damaged);
    ASSERT_TRUE(music && music->Complete());
    EXPECT_GT(music->Ready().size(), 0U);

    MusicPlayhead playhead(music, /*loop=*/true);
    // One sample more than two passes, so the playhead has to start over twice on the damaged
    // piece.
    std::vector<std::int16_t> heard(music->Ready().size() * 2 + 1);
    EXPECT_TRUE(playhead.MixInto(heard, kFullVolume));

    EXPECT_FALSE(DecodedMusic::Open(folder.Path() / "none.ogg"));
    const std::string whole = ReadFile(Music("music_game_over")).value();
    const auto truncated = folder.Path() / "truncated.ogg";
    ASSERT_TRUE(WriteFile(truncated, whole.substr(0, 2000)));
    EXPECT_FALSE(DecodedMusic::Open(truncated)) << "cut inside its headers";
    ASSERT_TRUE(WriteFile(truncated, whole.substr(0, whole.size() / 2)));
    const auto half = Decoded(truncated);
    ASSERT_TRUE(half && half->Complete());
    EXPECT_GT(half->Ready().size(), 0U);
    EXPECT_LT(half->Ready().size(), Decoded(Music("music_game_over"))->Ready().size());
}

// A player who leaves a screen as its music starts must not wait for the whole piece to decode.
TEST(DecodedMusic, StoppingAtOnceStopsItsDecoding) {
    const std::size_t whole = Decoded(Music("music_table"))->Ready().size();
    int stoppedEarly = 0;
    for (int times = 0; times < 5; ++times) {
        const auto music = DecodedMusic::Open(Music("music_table"));
        ASSERT_TRUE(music);
        music->Stop();
        const std::size_t ready = music->Ready().size();
        // Gives a decoder that ignored Stop time to add samples, which the next check would
        // notice.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        EXPECT_EQ(music->Ready().size(), ready);
        // Decoding may have finished before Stop came; then all samples are there and the piece
        // counts as complete.
        EXPECT_EQ(music->Complete(), ready == whole);
        if (ready < whole) ++stoppedEarly;
    }
    // One early stop in five is enough, since a fast decoder can win some of the races.
    EXPECT_GT(stoppedEarly, 0);
}

}  // namespace
}  // namespace engine
