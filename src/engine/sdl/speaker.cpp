/*
 * Plays sounds through SDL_mixer, or only keeps track of looping voices when no device opens.
 * MixerSpeaker sends looping and large files to MusicStreams; the rest, and what that refuses, go
 * to a mixer channel with a decoded chunk from a cache. Both ways share one run of voice numbers,
 * so the calls that take a voice simply try both. Play returns 0 when it leaves nothing playing.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <set>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/sdl/devices.h"
#include "engine/sdl/music_streams.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// Each buffer wakes the sound thread, which costs more at rest than the mixing does; at this size a
/// sound starts within 50 ms.
constexpr int kBufferSamples = 2048;
constexpr int kMixerChannels = 16;
/// Decoding a larger file in one go would hold up the frame.
constexpr std::uintmax_t kLargestShortFile = 64U << 10U;
// Counts decoded bytes: 3 MiB is nearly 18 seconds of 16-bit stereo at 44100 Hz.
constexpr std::size_t kCacheBytes = 3U << 20U;

int MixerVolume(float volume) {
    // Rounds to the mixer's 0..128: 0.5 gives 64, and 1.7 is held to 128.
    return static_cast<int>(std::lround(std::clamp(volume, 0.0F, 1.0F) * MIX_MAX_VOLUME));
}

class SilentSpeaker final : public Speaker {
public:
    int Play(const fs::path&, float, bool loop) override {
        // Numbers start at 1, so the 0 for a sound that ends at once does not name a looping one.
        return loop ? *looping_.insert(++lastVoice_).first : 0;
    }

    void SetVolume(int, float) override {}
    void Stop(int voice) override { looping_.erase(voice); }
    bool IsPlaying(int voice) const override { return looping_.contains(voice); }

private:
    std::set<int> looping_;
    int lastVoice_ = 0;
};

/// Holds the sound device open.
class Device {
public:
    Device() = default;
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    ~Device() {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
};

/// Short sounds, decoded once and kept, on the mixer's channels; music as streams beside them.
class MixerSpeaker final : public Speaker {
public:
    // channels_ has one entry for each of these, so a channel's number fits it as an index.
    MixerSpeaker() { Mix_AllocateChannels(kMixerChannels); }

    int Play(const fs::path& file, float volume, bool loop) override {
        const int voice = ++lastVoice_;
        std::error_code error;
        // On failure file_size gives the largest value there is, so a file whose size cannot be
        // read counts as long and is tried as a stream first.
        const bool isLong = loop || fs::file_size(file, error) > kLargestShortFile;
        if (isLong && music_.Play(voice, file, MixerVolume(volume), loop)) return voice;

        // The channel is looked for first, so that nothing is decoded when all 16 are busy; the
        // sound is then dropped.
        const int channel = Mix_GroupAvailable(-1);
        Mix_Chunk* sound = channel < 0 ? nullptr : Decoded(file);
        if (sound == nullptr) return 0;
        // Set before the sound starts, or its first samples could play at the channel's previous
        // volume.
        Mix_Volume(channel, MixerVolume(volume));
        if (Mix_PlayChannel(channel, sound, loop ? -1 : 0) < 0) return 0;
        channels_.at(static_cast<std::size_t>(channel)) = {voice, sound};
        return voice;
    }

    void SetVolume(int voice, float volume) override {
        music_.SetVolume(voice, MixerVolume(volume));
        if (const auto channel = ChannelOf(voice, &Channel::voice)) Mix_Volume(*channel, MixerVolume(volume));
    }

    void Stop(int voice) override {
        music_.Stop(voice);
        if (const auto channel = ChannelOf(voice, &Channel::voice)) Mix_HaltChannel(*channel);
    }

    bool IsPlaying(int voice) const override {
        return music_.IsPlaying(voice) || ChannelOf(voice, &Channel::voice).has_value();
    }

private:
    struct Channel {
        int voice = 0;
        Mix_Chunk* sound = nullptr;
    };

    using Sound = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;

    /// A channel that is playing and whose `field` has that value.
    template <class T>
    std::optional<int> ChannelOf(T value, T Channel::*field) const {
        for (int index = 0; const Channel& channel : channels_) {
            // An entry stays after its sound has ended, so the mixer is asked whether the channel
            // still plays.
            if (channel.*field == value && Mix_Playing(index) != 0) return index;
            ++index;
        }
        return std::nullopt;
    }

    Mix_Chunk* Decoded(const fs::path& file) {
        if (const auto found = sounds_.find(file); found != sounds_.end()) return found->second.get();
        TrimCache();
        Sound sound(Mix_LoadWAV(file.c_str()), Mix_FreeChunk);
        return sound ? sounds_.emplace(file, std::move(sound)).first->second.get() : nullptr;
    }

    // Once the cache has reached its limit, drops every chunk except those on a playing channel,
    // which the sound thread is still reading. It runs before a load, so the new sound can take
    // the cache past the limit.
    void TrimCache() {
        std::size_t bytes = 0;
        for (const auto& [file, sound] : sounds_) bytes += sound->alen;
        if (bytes < kCacheBytes) return;
        std::erase_if(sounds_,
                      [this](const auto& entry) { return !ChannelOf(entry.second.get(), &Channel::sound); });
    }

    // Members are destroyed from the last up, so the chunks are freed and the music hook is
    // removed while the device is still open.
    Device device_;
    MusicStreams music_;
    std::map<fs::path, Sound> sounds_;
    std::array<Channel, kMixerChannels> channels_;
    int lastVoice_ = 0;
};

}  // namespace

std::unique_ptr<Speaker> OpenSpeaker() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return OpenSilentSpeaker();
    // With no changes allowed, SDL converts for the device itself, and MusicStreams gets the
    // 16-bit stereo it relies on.
    if (Mix_OpenAudioDevice(MusicStreams::kRate, AUDIO_S16SYS, MusicStreams::kChannels, kBufferSamples,
                            nullptr,
                            /*allowed_changes=*/0) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return OpenSilentSpeaker();
    }
    return std::make_unique<MixerSpeaker>();
}

std::unique_ptr<Speaker> OpenSilentSpeaker() {
    return std::make_unique<SilentSpeaker>();
}

}  // namespace engine
