#pragma once

#include <string>
#include <vector>

#include "pack/catalog.h"
#include "pack/texture.h"

namespace pack {

/// What the art becomes: its PNG files, and the text of sprites.json that finds each sprite on them.
struct ArtPlan {
    std::vector<Texture> textures;
    std::string index;
};

ArtPlan PlanArt(const Catalog& catalog);

}  // namespace pack
