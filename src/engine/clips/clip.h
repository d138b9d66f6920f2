#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/core/geometry.h"

namespace engine {

class Data;

enum class Ease { Linear, In, Out, InOut, Back, Step };

/// One to four numbers; a colour is four.
struct Numbers {
    glm::vec4 values{0};
    int count = 0;
};

/// The empty value stands for whatever the property was when the clip began.
using KeyValue = std::variant<std::monostate, Numbers, bool, std::string>;

struct Key {
    float time = 0;
    KeyValue value;
    Ease ease = Ease::InOut;  ///< Of the way from the key before.
};

struct Track {
    std::string place;  ///< In its file, for error messages.
    std::string path;
    std::string property;
    bool optional = false;
    std::vector<Key> keys;  ///< Never empty, in order of time.
};

struct Clip {
    float length = 0;
    bool loop = false;
    std::vector<Track> tracks;
};

Clip ReadClip(const Data& data);

/// How far along its way an eased motion is at the fraction `t` of its time.
float Eased(Ease ease, float t);

}  // namespace engine
