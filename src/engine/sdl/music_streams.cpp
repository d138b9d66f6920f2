#include "engine/sdl/music_streams.h"

#include <algorithm>
#include <array>
#include <bit>
#include <span>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <SDL_mixer.h>
#include <vorbis/vorbisfile.h>

namespace engine {

class MusicStreams::Stream {
public:
    int volume;

    Stream(const std::filesystem::path& file, int startVolume, bool loop)
        : volume(startVolume), loop_(loop), open_(ov_fopen(file.c_str(), &ogg_) == 0) {}
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;

    ~Stream() {
        if (open_) ov_clear(&ogg_);
    }

    bool Playable() {
        const vorbis_info* format = open_ ? ov_info(&ogg_, -1) : nullptr;
        return format != nullptr && format->rate == kRate && format->channels == kChannels;
    }

    /// Adds its next samples to `output`; false once it has no more.
    bool MixInto(std::span<std::uint8_t> output) {
        std::array<std::uint8_t, 4096> buffer{};
        while (!output.empty()) {
            const std::span room(buffer.data(), std::min(buffer.size(), output.size()));
            long decoded = Decode(room);
            if (decoded == 0 && loop_ && ov_pcm_seek(&ogg_, 0) == 0) decoded = Decode(room);
            if (decoded <= 0) return false;

            SDL_MixAudioFormat(output.data(), room.data(), AUDIO_S16SYS, static_cast<Uint32>(decoded),
                               volume);
            output = output.subspan(static_cast<std::size_t>(decoded));
        }
        return true;
    }

private:
    long Decode(std::span<std::uint8_t> room) {
        return ov_read(&ogg_, reinterpret_cast<char*>(room.data()), static_cast<int>(room.size()),
                       std::endian::native == std::endian::big, sizeof(std::int16_t), /*sgned=*/1, nullptr);
    }

    OggVorbis_File ogg_{};
    bool loop_;
    bool open_;
};

MusicStreams::MusicStreams() {
    Mix_HookMusic(&Mix, this);
}

MusicStreams::~MusicStreams() {
    Mix_HookMusic(nullptr, nullptr);
}

bool MusicStreams::Play(int voice, const std::filesystem::path& file, int volume, bool loop) {
    auto stream = std::make_unique<Stream>(file, volume, loop);
    if (!stream->Playable()) return false;
    const std::scoped_lock lock(mutex_);
    streams_[voice] = std::move(stream);
    return true;
}

void MusicStreams::SetVolume(int voice, int volume) {
    const std::scoped_lock lock(mutex_);
    if (const auto found = streams_.find(voice); found != streams_.end()) found->second->volume = volume;
}

void MusicStreams::Stop(int voice) {
    const std::scoped_lock lock(mutex_);
    streams_.erase(voice);
}

bool MusicStreams::IsPlaying(int voice) const {
    const std::scoped_lock lock(mutex_);
    return streams_.contains(voice);
}

void MusicStreams::Mix(void* self, std::uint8_t* output, int bytes) {
    auto& music = *static_cast<MusicStreams*>(self);
    const std::scoped_lock lock(music.mutex_);
    std::erase_if(music.streams_, [&](const auto& entry) {
        return !entry.second->MixInto({output, static_cast<std::size_t>(bytes)});
    });
}

}  // namespace engine
