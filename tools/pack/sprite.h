#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "pack/files.h"

namespace pack {

struct Size {
    int width = 0;
    int height = 0;
};

/// The longest side of a sprite, which leaves room for its padding on an atlas page.
constexpr int kMaxSpriteSide = 4000;

/// One picture, ready to render. Lengths are pixels of a 1920 × 1080 screen.
struct Sprite {
    std::string name;
    Path source;
    /// A self-contained SVG document.
    std::string svg;
    Size size;
    std::array<double, 2> pivot{0.5, 0.5};
    std::array<double, 4> slice{};
};

/// The gradients, filters and symbols that sprites may refer to without defining them.
class Definitions {
public:
    /// Adds the file's definitions, if it exists; they replace earlier ones of the same id.
    void Load(const Path& file);

    /// Completes a document with only the definitions it uses, so editing one repacks only its users.
    Sprite MakeSprite(std::string name, const Path& source, const std::string& svg) const;

private:
    /// The markup of each top-level definition, under its own id and every id inside it.
    std::map<std::string, std::string> byId_;
    std::string styles_;
};

}  // namespace pack
