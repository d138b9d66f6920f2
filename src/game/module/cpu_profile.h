#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/graphics/texture.h"
#include "engine/scene/object.h"

namespace game {

/// How one person looks: as an object ready to show, and as the parts that it is drawn from.
struct CPUProfile {
    /// Hidden at first. Its children are "Profile", the picture with its frames, and the text "Level".
    engine::Handle<engine::Object> profile;
    std::string name;
    /// Null for the default picture.
    engine::TexturePtr profileSprite;
    /// The back frame, then the front frame.
    std::array<engine::TexturePtr, 2> frameTextures;
    std::array<engine::Color, 2> frameColors{engine::kWhite, engine::kWhite};
    std::array<engine::MaterialPtr, 2> frameMaterials;
    int level = 1;

    /// Makes it this person with the default picture, in a new object if it has none.
    void Dress(engine::Engine& engine, std::string personName, int titleLevel, std::string_view frame);
    void SetPicture(const engine::TexturePtr& photo);
    void Destroy();
};

}  // namespace game
