#pragma once

#include <vector>

#include "engine/clips/clip.h"
#include "engine/clips/property.h"

namespace engine {

/// One run of a clip on one object.
class Playback {
public:
    /// Blends in from the present pose over `fade` seconds.
    Playback(const Clip& clip, Object& animated, float fade);

    bool Loops() const { return clip_.loop; }
    /// Poses the objects, and says whether the clip has ended.
    bool Advance(float seconds);
    void PoseAtEnd();

private:
    struct Channel {
        const Track* track = nullptr;
        Property property;
        glm::vec4 initial{0};
        std::size_t keysPassed = 0;
    };

    void Pose(float time, float weight);

    const Clip& clip_;
    std::vector<Channel> channels_;
    float fade_;
    float faded_ = 0;
    float time_ = 0;
};

}  // namespace engine
