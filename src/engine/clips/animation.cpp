/*
 * Holds clips under names and plays one at a time. Load fills the table of names, Begin turns a
 * name into a Playback and signs up with the clip library, and Advance then moves it on each frame
 * and starts the next queued clip at its end. An empty `playback_` is what marks the component as
 * idle; `playing_` keeps its old name.
 */
#include "engine/clips/animation.h"

#include <fmt/core.h>

#include "engine/clips/clip_library.h"
#include "engine/clips/playback.h"
#include "engine/core/data.h"
#include "engine/core/errors.h"
#include "engine/engine.h"
#include "engine/scene/object.h"

namespace engine {

Animation::Animation() = default;

Animation::~Animation() = default;

void Animation::Load(const Data& data) {
    if (!data.IsList()) data.AllowKeys({"clips", "autoplay"});
    for (const Data& entry : (data.IsList() ? data : data["clips"]).Items()) {
        const std::string text = entry.Text();
        try {
            AddEntry(text);
        } catch (const ContentError& error) {
            // Reported again through the entry, so that the failure points at the line of content
            // that caused it.
            entry.Fail(error.what());
        }
    }
    if (const auto autoplay = data.IsList() ? std::nullopt : data.Find("autoplay")) {
        autoplay_ = autoplay->Text();
        if (!HasClip(autoplay_)) autoplay->Fail("that clip is not in the list");
    }
}

void Animation::AddEntry(const std::string& entry) {
    if (entry.ends_with("/*")) {
        for (const auto& [name, clip] : GetEngine().GetClips().GetFile(entry.substr(0, entry.size() - 2))) {
            clips_[name] = &clip;
        }
    } else if (const auto equals = entry.find('='); equals != std::string::npos) {
        AddClip(entry.substr(equals + 1), entry.substr(0, equals));
    } else {
        AddClip(entry, entry.substr(entry.rfind('/') + 1));
    }
}

void Animation::Awake() {
    // A track that fits nothing fails now, with the scene, rather than when the player gets there.
    for (const auto& [name, clip] : clips_) {
        for (const Track& track : clip->tracks) Bind(track, GetObject());
    }
}

// A clip that ran on while the object was hidden is not restarted, but one that has ended plays
// again on each enabling.
void Animation::OnEnable() {
    if (!autoplay_.empty() && !IsPlaying()) Play(autoplay_);
}

void Animation::CrossFade(std::string_view name, float seconds) {
    // The queue is dropped even when the named clip is already playing or turns out to be unknown.
    queue_.clear();
    if (!IsPlaying(name)) Begin(name, seconds);
}

void Animation::PlayQueued(std::string_view name) {
    if (IsPlaying()) {
        // The name is looked up only when its turn comes, so a wrong one is logged then.
        queue_.emplace_back(name);
    } else {
        Begin(name, 0);
    }
}

void Animation::Begin(std::string_view name, float fade) {
    const auto clip = clips_.find(name);
    if (clip == clips_.end()) {
        GetEngine().GetLog().Error(fmt::format(R"("{}" has no clip "{}")", GetObject().Path(), name));
        return;
    }
    playback_ = std::make_shared<Playback>(*clip->second, GetObject(), fade);
    playing_ = name;
    GetEngine().GetClips().Follow(*this);
}

void Animation::Stop() {
    playback_.reset();
    queue_.clear();
}

void Animation::Finish() {
    const auto playback = playback_;
    // Stops before posing, so that a clip started by the pose itself is not stopped along with the
    // old one.
    Stop();
    if (playback) playback->PoseAtEnd();
}

void Animation::AddClip(std::string_view id, std::string name) {
    clips_[std::move(name)] = &GetEngine().GetClips().Get(id);
}

void Animation::RemoveClip(std::string_view name) {
    if (IsPlaying(name)) Stop();
    clips_.erase(std::string(name));
}

void Animation::Advance(float seconds) {
    // Held here, because a pose may show an object whose component starts another clip.
    const auto playback = playback_;
    if (!playback || (playback->Loops() && !IsActiveAndEnabled())) return;
    // If the pose started another clip or stopped this one, `playback_` has changed and must not
    // be reset below.
    if (!playback->Advance(seconds) || playback != playback_) return;

    playback_.reset();
    // An unknown clip leaves Begin without a playback, so the loop goes on to the next name: with
    // "a" missing and "b" held, "b" starts.
    while (!IsPlaying() && !queue_.empty()) {
        // Moved out before the pop, because Begin takes only a view of the name.
        const std::string next = std::move(queue_.front());
        queue_.pop_front();
        Begin(next, 0);
    }
}

}  // namespace engine
