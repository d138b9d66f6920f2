#pragma once

#include <map>
#include <string>
#include <vector>

#include "pack/sprite.h"

namespace pack {

/// Every sprite of the art folder, by the name of its set.
using Catalog = std::map<std::string, std::vector<Sprite>>;

/// Reads the plain sprites, and expands the families of variants.json and the captions of words.json.
Catalog LoadCatalog(const Path& artFolder);

}  // namespace pack
