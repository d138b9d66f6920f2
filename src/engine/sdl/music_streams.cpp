/*
 * Mixes several pieces of music into SDL_mixer's output through its music hook. Play, SetVolume
 * and Stop change a map from voice to stream while the sound thread walks the same map in Mix, so
 * mutex_ guards each access. Mix erases a piece that has ended, which is how IsPlaying turns false
 * by itself.
 */
#include "engine/sdl/music_streams.h"

#include <iterator>
#include <optional>
#include <span>

#include <SDL_mixer.h>

namespace engine {

MusicStreams::MusicStreams() {
    Mix_HookMusic(&Mix, this);
}

MusicStreams::~MusicStreams() {
    // SDL_mixer swaps the hook under its audio lock, so Mix is not running once this returns and
    // the members can go.
    Mix_HookMusic(nullptr, nullptr);
}

bool MusicStreams::Play(int voice, const std::filesystem::path& file, int volume, bool loop) {
    // Opened before the lock is taken, so that the sound thread does not wait for the file.
    auto music = DecodedMusic::Open(file);
    if (!music) return false;
    const std::scoped_lock lock(mutex_);
    streams_.insert_or_assign(voice, Stream{MusicPlayhead(std::move(music), loop), volume});
    return true;
}

void MusicStreams::SetVolume(int voice, int volume) {
    const std::scoped_lock lock(mutex_);
    if (const auto found = streams_.find(voice); found != streams_.end()) found->second.volume = volume;
}

// The piece is let go of outside the lock, as its decoding may have to be stopped first.
void MusicStreams::Stop(int voice) {
    // Declared before the lock, so that it is destroyed after the lock is released.
    std::optional<Stream> stopped;
    const std::scoped_lock lock(mutex_);
    if (auto node = streams_.extract(voice)) stopped.emplace(std::move(node.mapped()));
}

bool MusicStreams::IsPlaying(int voice) const {
    const std::scoped_lock lock(mutex_);
    return streams_.contains(voice);
}

void MusicStreams::Mix(void* self, std::uint8_t* output, int bytes) {
    auto& music = *static_cast<MusicStreams*>(self);
    const std::span samples(reinterpret_cast<std::int16_t*>(output),
                            static_cast<std::size_t>(bytes) / sizeof(std::int16_t));
    const std::scoped_lock lock(music.mutex_);
    for (auto stream = music.streams_.begin(); stream != music.streams_.end();) {
        Stream& playing = stream->second;
        stream = playing.playhead.MixInto(samples, playing.volume) ? std::next(stream)
                                                                   : music.streams_.erase(stream);
    }
}

}  // namespace engine
