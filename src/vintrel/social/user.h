#pragma once

#include <memory>
#include <string>

#include "engine/graphics/texture.h"

namespace vintrel {

/// A user of the platform game service.
struct User {
    std::string id;
    std::string name;
    std::string imgUrl;
    /// Null until the picture has been downloaded.
    engine::TexturePtr image;
};

/// Shared so that a download fills the user it was started for, whatever has become of the list.
using UserPtr = std::shared_ptr<User>;

}  // namespace vintrel
