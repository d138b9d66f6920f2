#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>

namespace engine {

/// Long Ogg files, decoded on the sound thread as they play. It takes the place of SDL_mixer's
/// own music player, which has a single stream and so cannot fade one piece into another.
class MusicStreams {
public:
    static constexpr int kRate = 44100;
    static constexpr int kChannels = 2;

    /// The mixer must be open, for 16-bit samples of the rate and channels above.
    MusicStreams();
    ~MusicStreams();

    /// Volumes are the mixer's, 0..128. False when the file does not decode to that format.
    bool Play(int voice, const std::filesystem::path& file, int volume, bool loop);
    void SetVolume(int voice, int volume);
    void Stop(int voice);
    bool IsPlaying(int voice) const;

private:
    class Stream;

    static void Mix(void* self, std::uint8_t* output, int bytes);

    mutable std::mutex mutex_;
    std::map<int, std::unique_ptr<Stream>> streams_;
};

}  // namespace engine
