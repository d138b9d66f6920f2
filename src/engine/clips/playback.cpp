/*
 * Runs a clip by turning the elapsed time into values and handing them to the bound properties.
 * The constructor binds the tracks once and records the starting numbers, which serve both the
 * fade and the keys left empty. Advance moves the time and then poses. Pose samples gliding
 * channels afresh at each call, but flips switched ones only as the time passes their keys, so
 * those depend on the count in `keysPassed`.
 */
#include "engine/clips/playback.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

#include "engine/scene/object.h"

namespace engine {
namespace {

/// The numbers that a key leaves out stay as they were when the clip began.
glm::vec4 ValueOf(const Key& key, glm::vec4 initial) {
    const auto* numbers = std::get_if<Numbers>(&key.value);
    if (!numbers) return initial;
    for (int i = 0; i < std::max(numbers->count, 2); ++i) initial[i] = numbers->values[i];
    return initial;
}

glm::vec4 Sample(const std::vector<Key>& keys, float time, glm::vec4 initial) {
    // Finds the first key later than `time`, so the gap divided by below is above zero even when
    // keys share a time. With keys at 1 and 3, a time of 1.5 hands 0.25 to the later key's ease.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return ValueOf(keys.front(), initial);
    if (next == keys.end()) return ValueOf(keys.back(), initial);
    const Key& last = *(next - 1);
    const glm::vec4 from = ValueOf(last, initial);
    const float share = Eased(next->ease, (time - last.time) / (next->time - last.time));
    return from + (ValueOf(*next, initial) - from) * share;
}

}  // namespace

Playback::Playback(const Clip& clip, Object& animated, float fade) : clip_(clip), fade_(fade) {
    for (const Track& track : clip.tracks) {
        auto property = Bind(track, animated);
        if (!property) continue;
        const glm::vec4 initial = property->get ? property->get() : glm::vec4(0);
        channels_.push_back({&track, std::move(*property), initial});
    }
}

bool Playback::Advance(float seconds) {
    time_ += seconds;
    faded_ = std::min(faded_ + seconds, fade_);
    const float weight = fade_ > 0 ? faded_ / fade_ : 1;
    if (clip_.loop && time_ >= clip_.length) {
        // Finishing the round first lets switched keys near the end fire before their count
        // restarts: with a length of 2, a step from 1.9 to 2.2 poses at 2 and then at 0.2.
        Pose(clip_.length, weight);
        time_ = std::fmod(time_, clip_.length);
        for (Channel& channel : channels_) channel.keysPassed = 0;
    }
    const bool ended = !clip_.loop && time_ >= clip_.length;
    // The last pose gets full weight, so a clip shorter than its fade still lands on its final
    // values.
    Pose(time_, ended ? 1 : weight);
    return ended;
}

void Playback::PoseAtEnd() {
    Pose(clip_.length, 1);
}

void Playback::Pose(float time, float weight) {
    for (Channel& channel : channels_) {
        if (!channel.property.target) continue;
        const auto& keys = channel.track->keys;
        if (channel.property.set) {
            const glm::vec4 value = Sample(keys, time, channel.initial);
            channel.property.set(weight < 1 ? glm::mix(channel.initial, value, weight) : value);
            continue;
        }
        // A long step flips every key it has passed, in order, and the count keeps a key from
        // firing twice in one round.
        while (channel.keysPassed < keys.size() && keys[channel.keysPassed].time <= time) {
            channel.property.flip(keys[channel.keysPassed++].value);
        }
    }
}

}  // namespace engine
