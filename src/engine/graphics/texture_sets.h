#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/graphics/texture.h"

namespace engine {

class Log;
class Resources;

/// The packaged sprites, and the pages of the texture sets that they lie on.
/// A page that is needed for drawing and has no texture is loaded then.
class TextureSets {
public:
    TextureSets(const Resources& resources, Log& log, int screenWidth);
    ~TextureSets();

    /// "UHD" on screens at least 1500 pixels wide, else "HD".
    const std::string& TextureType() const;

    /// One material per page: material i holds the resource "<set>_<i + 1>_<type>.png".
    /// Empty for a set without sprites.
    std::span<const MaterialPtr> Materials(std::string_view set) const;

    /// The packaged picture "<name>.png", shared with whoever else holds it; null, and logged as
    /// an error, when it is missing or does not decode.
    TexturePtr LoadTexture(std::string_view name, Texture::Readable readable = Texture::Readable::No);

    bool HasSprite(std::string_view name) const;
};

}  // namespace engine
