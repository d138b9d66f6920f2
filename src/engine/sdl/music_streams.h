#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>

#include "engine/sdl/decoded_music.h"

namespace engine {

/// Long Ogg files, each decoded whole as it starts and mixed from memory on the sound thread. It
/// takes the place of SDL_mixer's own music player, which has a single stream and so cannot fade one
/// piece into another, and which decodes as it plays, again at every turn of a loop.
class MusicStreams {
public:
    static constexpr int kRate = DecodedMusic::kRate;
    static constexpr int kChannels = DecodedMusic::kChannels;

    /// The mixer must be open, for 16-bit samples of the rate and channels above.
    MusicStreams();
    ~MusicStreams();

    /// Volumes are the mixer's, 0..128. False when the file does not decode to that format.
    bool Play(int voice, const std::filesystem::path& file, int volume, bool loop);
    void SetVolume(int voice, int volume);
    void Stop(int voice);
    bool IsPlaying(int voice) const;

private:
    struct Stream {
        MusicPlayhead playhead;
        int volume;
    };

    static void Mix(void* self, std::uint8_t* output, int bytes);

    mutable std::mutex mutex_;
    std::map<int, Stream> streams_;
};

}  // namespace engine
