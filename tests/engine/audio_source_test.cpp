/*
 * Loads an object whose scene file gives it a looping clip that starts by itself, then follows it
 * through the speaker's voices. A missing sound must be reported without an exception, and
 * destroying the object must silence it.
 */
#include "engine/audio/audio_source.h"

#include <gmock/gmock.h>

#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "support/test_engine.h"

namespace engine {
namespace {

TEST(AudioSource, MusicEndsWithItsObjectAndAMissingSoundIsAnError) {
    testing::TestEngine engine(testing::TestEngine::Files{
        {"audio/tune.ogg", ""},
        {"scenes/band.json",
         R"({"name": "Band", "audio": {"clip": "tune", "loop": true, "volume": 0.5, "autoplay": true}})"}});
    Object& band = engine->GetScenes().Instantiate("band");
    auto& source = band.Require<AudioSource>();
    engine.Step();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.Volume(), 0.5F);

    source.PlayOneShot("absent");
    EXPECT_THAT(engine.TakeErrors(), ::testing::ElementsAre(::testing::HasSubstr("audio/absent.ogg")));

    // The clip that started by itself holds voice 1. Playing again stops it and takes voice 2; the
    // missing sound used up no number.
    source.Play();
    EXPECT_FALSE(engine->GetSpeaker().IsPlaying(1)) << "the first voice plays on under the second";
    EXPECT_TRUE(engine->GetSpeaker().IsPlaying(2));
    engine->GetWorld().DestroyImmediate(band);
    EXPECT_FALSE(engine->GetSpeaker().IsPlaying(2));
}

}  // namespace
}  // namespace engine
