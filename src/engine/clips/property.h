#pragma once

#include <functional>
#include <optional>

#include "engine/clips/clip.h"
#include "engine/core/handle.h"

namespace engine {

class Object;

/// What a track drives: either numbers, which glide, or a flag or a name, which is switched.
struct Property {
    Handle<Object> target;
    int width = 0;  ///< How many numbers it has; 0 for a switched one.
    std::function<glm::vec4()> get;
    std::function<void(glm::vec4)> set;
    std::function<void(const KeyValue&)> flip;
};

/// None when an optional track's object is missing; a ContentError when anything else does not fit.
std::optional<Property> Bind(const Track& track, Object& animated);

}  // namespace engine
