#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/clips/clip.h"
#include "engine/core/handle.h"

namespace engine {

class Animation;
class Lifecycle;
class Resources;

/// The packaged clips, read on first use, and the animations that are playing one.
class ClipLibrary {
public:
    using File = std::map<std::string, Clip, std::less<>>;

    ClipLibrary(const Resources& resources, Lifecycle& lifecycle)
        : resources_(resources), lifecycle_(lifecycle) {}

    /// The clips of "clips/<name>.json".
    const File& GetFile(std::string_view name);
    /// The clip "file/Name"; a ContentError when there is none.
    const Clip& Get(std::string_view id);

    /// Advances an animation every frame for as long as it plays.
    void Follow(Animation& animation);
    void Advance(float seconds);

private:
    const Resources& resources_;
    Lifecycle& lifecycle_;
    std::map<std::string, File, std::less<>> files_;
    std::vector<Handle<Animation>> playing_;
};

}  // namespace engine
