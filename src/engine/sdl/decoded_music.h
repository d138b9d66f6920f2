#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <thread>
#include <utility>

namespace engine {

/// A whole piece of music as interleaved 16-bit samples. A thread of its own decodes it at once, far
/// faster than it plays, so that music at rest costs its mixing and no decoding. Samples that are
/// ready never change, and may be read on any thread.
class DecodedMusic {
public:
    static constexpr int kRate = 44100;
    static constexpr int kChannels = 2;

    /// Null when the file is not an Ogg file of the rate and channels above, or lasts over 5 minutes.
    static std::shared_ptr<DecodedMusic> Open(const std::filesystem::path& file);

    DecodedMusic(const DecodedMusic&) = delete;
    DecodedMusic& operator=(const DecodedMusic&) = delete;
    ~DecodedMusic();

    /// Stops decoding, however far it has come, and waits until it has.
    void Stop();

    /// The samples decoded so far, from the start.
    std::span<const std::int16_t> Ready() const;
    /// Whether Ready() holds the whole piece: all of it, or all up to damage in the file. A piece
    /// stopped before its end never is.
    bool Complete() const { return complete_.load(std::memory_order_acquire); }

private:
    struct Source;

    DecodedMusic(std::unique_ptr<Source> source, std::size_t frames);
    void Decode(const std::stop_token& stop);

    std::unique_ptr<Source> source_;
    std::unique_ptr<std::int16_t[]> samples_;  // NOLINT(*-avoid-c-arrays): filled as it decodes.
    std::size_t capacity_;
    std::atomic<std::size_t> ready_ = 0;
    std::atomic<bool> complete_ = false;
    std::jthread decoder_;
};

/// Plays a decoded piece from its start, once or round and round.
class MusicPlayhead {
public:
    MusicPlayhead(std::shared_ptr<const DecodedMusic> music, bool loop)
        : music_(std::move(music)), loop_(loop) {}

    /// Adds its next samples, at the mixer's volume 0..128, to interleaved output; false once it has
    /// played to the end of a piece that does not loop. What is not decoded yet waits, silent.
    bool MixInto(std::span<std::int16_t> output, int volume);

private:
    std::shared_ptr<const DecodedMusic> music_;
    bool loop_;
    std::size_t position_ = 0;
};

}  // namespace engine
