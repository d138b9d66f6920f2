#pragma once

#include <filesystem>

namespace engine {

/// The sound device. Voices are numbered from 1; a number that has ended is ignored.
class Speaker {
public:
    virtual ~Speaker() = default;

    /// Starts an Ogg file and returns its voice, or 0 when it stays silent.
    virtual int Play(const std::filesystem::path& file, float volume, bool loop) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    virtual void Stop(int voice) = 0;
    virtual bool IsPlaying(int voice) const = 0;
};

}  // namespace engine
