/*
 * Turns clip names into packaged files and plays them through the engine's speaker. The component
 * remembers one voice, that of its own clip, with 0 for none; Play, Stop and SetVolume all work
 * through it.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "engine/audio/speaker.h"
#include "engine/core/data.h"
#include "engine/engine.h"
#include "engine/storage/resources.h"

namespace engine {

void AudioSource::Load(const Data& data) {
    data.AllowKeys({"clip", "loop", "volume", "autoplay"});
    if (const auto clip = data.Find("clip")) clip_ = clip->Text();
    if (const auto loop = data.Find("loop")) loop_ = loop->Bool();
    if (const auto volume = data.Find("volume")) SetVolume(volume->Float());
    if (const auto autoplay = data.Find("autoplay")) autoplay_ = autoplay->Bool();
}

void AudioSource::Start() {
    if (autoplay_) Play();
}

void AudioSource::SetClip(std::string name, bool loop) {
    // Naming the same clip again lets it play on, and a changed `loop` then counts from the next
    // Play.
    if (name != clip_) Stop();
    clip_ = std::move(name);
    loop_ = loop;
}

void AudioSource::Play() {
    Stop();
    voice_ = Sound(clip_, loop_);
}

void AudioSource::Stop() {
    // The voice is zeroed as it is stopped, so a repeated Stop, as from OnDisable and then
    // OnDestroy, does nothing.
    if (voice_ != 0) GetEngine().GetSpeaker().Stop(std::exchange(voice_, 0));
}

bool AudioSource::IsPlaying() const {
    return voice_ != 0 && GetEngine().GetSpeaker().IsPlaying(voice_);
}

void AudioSource::PlayOneShot(std::string_view name) {
    // The voice is not kept, so neither Stop nor a later SetVolume reaches a one-shot.
    Sound(name, false);
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0F, 1.0F);
    if (voice_ != 0) GetEngine().GetSpeaker().SetVolume(voice_, volume_);
}

int AudioSource::Sound(std::string_view name, bool loop) {
    const std::string resource = fmt::format("audio/{}.ogg", name);
    const auto file = GetEngine().GetResources().Locate(resource);
    if (file) return GetEngine().GetSpeaker().Play(*file, volume_, loop);
    GetEngine().GetLog().Error(fmt::format("{}: no such sound", resource));
    return 0;
}

}  // namespace engine
