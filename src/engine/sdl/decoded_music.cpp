/*
 * Decodes an Ogg Vorbis file into memory on a thread of its own while playheads already mix from
 * the finished part. Decode writes samples and then publishes their number through ready_, and
 * finally sets complete_. MixInto reads both without a lock and never goes beyond the published
 * end.
 */
#include "engine/sdl/decoded_music.h"

#include <algorithm>
#include <bit>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <SDL_audio.h>
#include <vorbis/vorbisfile.h>

namespace engine {
namespace {

/// A longer file is refused rather than held whole in memory.
constexpr ogg_int64_t kLongestFrames = ogg_int64_t{DecodedMusic::kRate} * 300;
// Limits a single read, so that new samples are published and stop requests noticed often.
constexpr std::size_t kChunkSamples = 4096;

}  // namespace

// Closes the file only if it was opened. It cannot be copied, because two copies would both clear
// the same decoder state.
struct DecodedMusic::Source {
    OggVorbis_File ogg{};
    bool open = false;

    Source() = default;
    Source(const Source&) = delete;
    Source& operator=(const Source&) = delete;
    ~Source() {
        if (open) ov_clear(&ogg);
    }
};

std::shared_ptr<DecodedMusic> DecodedMusic::Open(const std::filesystem::path& file) {
    auto source = std::make_unique<Source>();
    source->open = ov_fopen(file.c_str(), &source->ogg) == 0;
    const vorbis_info* format = source->open ? ov_info(&source->ogg, -1) : nullptr;
    // Nothing is resampled or remixed later, so rate and channels must match exactly. Returning
    // null also closes the file.
    if (format == nullptr || format->rate != kRate || format->channels != kChannels) return nullptr;
    const ogg_int64_t frames = ov_pcm_total(&source->ogg, -1);
    // A negative total is an error from the library, and an empty piece is refused as well.
    if (frames <= 0 || frames > kLongestFrames) return nullptr;
    return std::shared_ptr<DecodedMusic>(
        new DecodedMusic(std::move(source), static_cast<std::size_t>(frames)));
}

// The thread starts while decoder_ is being initialised, so every member that Decode uses must be
// declared before it. The samples start out uninitialised, which Ready hides by showing only the
// written part.
DecodedMusic::DecodedMusic(std::unique_ptr<Source> source, std::size_t frames)
    : source_(std::move(source)),
      samples_(std::make_unique_for_overwrite<std::int16_t[]>(frames * kChannels)),
      capacity_(frames * kChannels),
      decoder_([this](const std::stop_token& stop) { Decode(stop); }) {}

DecodedMusic::~DecodedMusic() {
    Stop();
}

// Can be called again, since a joined thread is no longer joinable. The buffer must outlive the
// thread, hence the join in the destructor.
void DecodedMusic::Stop() {
    decoder_.request_stop();
    if (decoder_.joinable()) decoder_.join();
}

std::span<const std::int16_t> DecodedMusic::Ready() const {
    // Pairs with the release in Decode: whoever sees the count also sees the samples below it.
    return {samples_.get(), ready_.load(std::memory_order_acquire)};
}

// A hole in the stream is skipped; any other error ends the piece where it happened.
void DecodedMusic::Decode(const std::stop_token& stop) {
    std::size_t ready = 0;
    while (ready < capacity_ && !stop.stop_requested()) {
        const std::size_t room = std::min(capacity_ - ready, kChunkSamples);
        const long bytes = ov_read(&source_->ogg, reinterpret_cast<char*>(samples_.get() + ready),
                                   static_cast<int>(room * sizeof(std::int16_t)),
                                   std::endian::native == std::endian::big, sizeof(std::int16_t),
                                   /*sgned=*/1, nullptr);
        if (bytes == OV_HOLE) continue;
        if (bytes <= 0) break;
        // ov_read may return less than was asked for; 4096 bytes, for example, count as 2048
        // samples.
        ready += static_cast<std::size_t>(bytes) / sizeof(std::int16_t);
        ready_.store(ready, std::memory_order_release);
    }
    // A decode cut short by a stop is not marked complete, or a playhead would take the cut for
    // the piece's end.
    if (!stop.stop_requested() || ready == capacity_) complete_.store(true, std::memory_order_release);
}

// Adds the piece to what the output already holds and returns false once it has ended.
bool MusicPlayhead::MixInto(std::span<std::int16_t> output, int volume) {
    while (!output.empty()) {
        // Read first, so that once the piece is complete its end is the real one.
        const bool complete = music_->Complete();
        const std::span<const std::int16_t> ready = music_->Ready();
        if (position_ >= ready.size()) {
            // The decoder is behind: the rest of the output stays as it is, and the next call
            // resumes from the same position.
            if (!complete) return true;
            if (!loop_ || ready.empty()) return false;
            position_ = 0;
        }
        // When looping with 300 samples left and 1000 wanted, it mixes 300, goes back to the start
        // and mixes the other 700.
        const std::size_t count = std::min(output.size(), ready.size() - position_);
        SDL_MixAudioFormat(reinterpret_cast<Uint8*>(output.data()),
                           reinterpret_cast<const Uint8*>(ready.data() + position_), AUDIO_S16SYS,
                           static_cast<Uint32>(count * sizeof(std::int16_t)), volume);
        position_ += count;
        output = output.subspan(count);
    }
    return true;
}

}  // namespace engine
