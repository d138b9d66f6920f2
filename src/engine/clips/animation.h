#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace engine {

struct Clip;
class Playback;

/// Plays named clips, one at a time, on its object and those below it.
/// A clip runs to its end even while the object is hidden, so waiting for one never hangs;
/// a looping clip pauses then. Naming a clip it does not hold is logged as an error.
class Animation final : public Component {
public:
    Animation();
    ~Animation() override;

    void Load(const Data& data) override;

    /// Starts a clip in place of the playing and queued ones. One that is playing goes on.
    void Play(std::string_view name) { CrossFade(name, 0); }
    /// Like Play, blending over from the present pose.
    void CrossFade(std::string_view name, float seconds = 0.3F);
    /// Starts a clip when those before it have ended.
    void PlayQueued(std::string_view name);
    /// Leaves everything where it is.
    void Stop();
    /// Jumps to the last pose of the playing clip and stops.
    void Finish();

    bool IsPlaying() const { return playback_ != nullptr; }
    bool IsPlaying(std::string_view name) const { return IsPlaying() && playing_ == name; }

    /// Holds the packaged clip `id` ("file/Name") under `name`, in place of any of that name.
    void AddClip(std::string_view id, std::string name);
    void RemoveClip(std::string_view name);
    bool HasClip(std::string_view name) const { return clips_.contains(name); }
    int ClipCount() const { return static_cast<int>(clips_.size()); }

    /// The engine's per-frame step.
    void Advance(float seconds);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void AddEntry(const std::string& entry);
    void Begin(std::string_view name, float fade);

    std::map<std::string, const Clip*, std::less<>> clips_;
    std::string autoplay_;
    std::string playing_;
    std::shared_ptr<Playback> playback_;
    std::deque<std::string> queue_;
};

}  // namespace engine
