#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/graphics/texture.h"

namespace engine {

class Data;
class Log;
class Resources;

/// One packaged sprite. Lengths are local units.
struct Sprite {
    std::string set;
    std::size_t page = 0;  ///< Counted from 0.
    Rect texels;           ///< Its place on the page, from the top left.
    Vec2 size{0};
    Vec2 pivot{0.5F};  ///< In fractions from its bottom left.
    /// The borders that slicing does not stretch.
    Vec2 leftTop{0};
    Vec2 rightBottom{0};
};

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

    /// A stand-alone picture in the texture type's size, or in its only one, with its pixels to the unit.
    std::pair<TexturePtr, float> LoadPicture(std::string_view name);

    bool HasSprite(std::string_view name) const;
    /// The sprite of that name in `set`, else in any set, else null.
    const Sprite* FindSprite(std::string_view name, std::string_view set = {}) const;
    /// The page it lies on; null when that cannot be loaded, which is logged once.
    Texture* PageOf(const Sprite& sprite);

private:
    void ReadSet(const std::string& name, const Data& set);

    const Resources& resources_;
    Log& log_;
    std::string type_;
    std::map<std::string, std::vector<MaterialPtr>, std::less<>> materials_;
    std::multimap<std::string, Sprite, std::less<>> sprites_;
    std::map<std::string, std::weak_ptr<Texture>, std::less<>> unreadable_;
    std::map<std::string, std::weak_ptr<Texture>, std::less<>> readable_;
    std::vector<const Material*> brokenPages_;
};

}  // namespace engine
