#pragma once

#include <span>
#include <string>
#include <vector>

#include "pack/sprite.h"

namespace pack {

/// The plan of one PNG file: which sprites are drawn where on it. It points into the catalog.
struct Texture {
    struct Cell {
        const Sprite* sprite = nullptr;
        int x = 0;
        int y = 0;
        Size size;
    };

    /// Relative to the output folder.
    std::string file;
    Size size;
    int padding = 0;
    std::vector<Cell> cells;

    /// Changes whenever the picture would.
    std::string Fingerprint() const;
};

/// Draws and saves the textures, using every processor.
void WriteTextures(std::span<const Texture> textures, const Path& outputFolder);

}  // namespace pack
