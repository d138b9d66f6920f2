#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace engine {

/// Plays the packaged sounds "audio/<name>.ogg": one clip of its own, such as looping music,
/// and any number of one-shots. A missing sound is logged as an error, device or no device.
class AudioSource final : public Component {
public:
    void Load(const Data& data) override;

    const std::string& Clip() const { return clip_; }
    void SetClip(std::string name, bool loop);

    /// Plays its clip from the start.
    void Play();
    void Stop();
    bool IsPlaying() const;

    void PlayOneShot(std::string_view name);

    /// 0..1, for its clip at once and for later one-shots.
    float Volume() const { return volume_; }
    void SetVolume(float volume);

protected:
    void Start() override;
    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }

private:
    int Sound(std::string_view name, bool loop);

    std::string clip_;
    bool loop_ = false;
    bool autoplay_ = false;
    float volume_ = 1;
    int voice_ = 0;
};

}  // namespace engine
