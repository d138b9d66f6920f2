/*
 * Turns the JSON of a clip into tracks of timed keys, and holds the curves that shape the way from
 * one key to the next. ReadClip sends each track through ReadTrack, which reads the value and ease
 * of its keys, and the first entry that does not fit ends the reading with a ContentError. Whether
 * a value suits its property cannot be told here, as that takes the object; Bind checks it later.
 */
#include "engine/clips/clip.h"

#include <array>
#include <string_view>
#include <utility>

#include "engine/core/data.h"

namespace engine {
namespace {

Ease ReadEase(const Data& data) {
    constexpr std::array<std::pair<std::string_view, Ease>, 6> kEases{{{"linear", Ease::Linear},
                                                                       {"in", Ease::In},
                                                                       {"out", Ease::Out},
                                                                       {"inOut", Ease::InOut},
                                                                       {"back", Ease::Back},
                                                                       {"step", Ease::Step}}};
    for (const auto& [name, ease] : kEases) {
        if (name == data.Text()) return ease;
    }
    data.Fail("unknown ease");
}

KeyValue ReadValue(const Data& data) {
    if (data.IsNull()) return {};
    if (data.IsBool()) return data.Bool();
    // The number fills all four places though the count is 1, since ValueOf copies at least two of
    // them: a scale key of 2 gives x = 2 and y = 2.
    if (data.IsNumber()) return Numbers{glm::vec4(data.Float()), 1};
    if (data.IsText()) {
        if (data.Text().starts_with('#')) return Numbers{data.Colour(), 4};
        return data.Text();
    }
    Numbers numbers;
    for (const Data& item : data.Items()) {
        if (numbers.count == 4) data.Fail("expected at most four numbers");
        numbers.values[numbers.count++] = item.Float();
    }
    return numbers;
}

Track ReadTrack(const Data& data) {
    data.AllowKeys({"path", "property", "keys", "ease", "optional"});
    Track track{.place = data.Place(), .property = data["property"].Text()};
    if (const auto path = data.Find("path")) track.path = path->Text();
    if (const auto optional = data.Find("optional")) track.optional = optional->Bool();
    const auto ease = data.Find("ease");
    const Ease usual = ease ? ReadEase(*ease) : Ease::InOut;

    for (const Data& key : data["keys"].Items()) {
        const auto parts = key.Items();
        if (parts.size() < 2 || parts.size() > 3)
            key.Fail("expected [seconds, value] or [seconds, value, ease]");
        const float time = parts[0].Float();
        // Equal times are let through and make a jump: with keys at 1, 1 and 2, Sample sets out
        // from the second one at time 1. A first key below 0 is refused.
        if (time < (track.keys.empty() ? 0 : track.keys.back().time))
            key.Fail("the keys must be in order of time");
        track.keys.push_back({time, ReadValue(parts[1]), parts.size() == 3 ? ReadEase(parts[2]) : usual});
    }
    if (track.keys.empty()) data.Fail("a track needs a key");
    return track;
}

}  // namespace

Clip ReadClip(const Data& data) {
    data.AllowKeys({"length", "loop", "tracks"});
    Clip clip;
    if (const auto length = data.Find("length")) clip.length = length->Float();
    if (const auto loop = data.Find("loop")) clip.loop = loop->Bool();
    if (const auto tracks = data.Find("tracks")) {
        for (const Data& track : tracks->Items()) {
            clip.tracks.push_back(ReadTrack(track));
            // The last key can only lengthen the clip: a length of 1 with a key at 1.5 becomes
            // 1.5, while 3 stays 3 and holds the last pose. The inner back() relies on ReadTrack
            // refusing a track without keys.
            clip.length = std::max(clip.length, clip.tracks.back().keys.back().time);
        }
    }
    // Playback takes the time modulo the length when a clip loops, so zero must not get through.
    if (clip.loop && clip.length <= 0) data.Fail("a looping clip needs a length");
    return clip;
}

float Eased(Ease ease, float t) {
    constexpr float kOvershoot = 1.70158F;
    const float left = 1 - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::In: return t * t * t;
        case Ease::Out: return 1 - left * left * left;
        case Ease::InOut: return t * t * (3 - 2 * t);
        // Goes past the goal and comes back: t = 0.5 gives about 1.09, where In gives 0.125 and
        // Out 0.875.
        case Ease::Back: return 1 + left * left * (kOvershoot - (kOvershoot + 1) * left);
        case Ease::Step: return t < 1 ? 0 : 1;
    }
    return t;
}

}  // namespace engine
