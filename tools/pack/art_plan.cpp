/*
 * Plans which PNG files the sprites of a catalog go to, without drawing them. Most sets become
 * atlases: for each quality the scaled sizes are arranged on pages, and the JSON index records
 * where each sprite landed. Pictures and avatar frames get a file each and stay out of the index.
 * The cells point at the catalog's sprites, so the catalog must outlive the plan.
 */
#include "pack/art_plan.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "pack/layout.h"

namespace pack {
namespace {

using nlohmann::json;

struct Quality {
    const char* name;
    double scale;

    Size Of(const Sprite& sprite) const {
        const auto scaled = [&](int length) {
            // Rounds up, so 100 in HD, 59.17 after scaling, becomes 60. The small subtraction
            // keeps a product that is whole but for floating-point error, such as 1920 to 1136,
            // from gaining a pixel. No side falls below 1.
            return std::max(1, static_cast<int>(std::ceil(length * scale - 1e-6)));
        };
        return {scaled(sprite.size.width), scaled(sprite.size.height)};
    }
};
constexpr Quality kQualities[] = {{"HD", 1136.0 / 1920.0}, {"UHD", 1.0}};
constexpr int kPadding = 2;

Texture Alone(std::string file, const Sprite& sprite, Size size) {
    return {.file = std::move(file), .size = size, .cells = {{.sprite = &sprite, .size = size}}};
}

// Adds one quality's pages of a set to the textures and notes them in the set's entry.
void PlanPages(const std::string& set, const std::vector<Sprite>& sprites, const Quality& quality,
               std::vector<Texture>& textures, json& entry) {
    std::vector<Size> sizes;
    sizes.reserve(sprites.size());
    for (const Sprite& sprite : sprites) sizes.push_back(quality.Of(sprite));
    const Layout layout = Arrange(sizes, kPadding);

    // The list already holds the pages of earlier sets and qualities, so the layout's page numbers
    // count from here: with 3 textures before, page 1 is textures[4].
    const std::size_t firstPage = textures.size();
    for (std::size_t page = 0; page < layout.pages.size(); ++page)
        textures.push_back(
            {fmt::format("{}_{}_{}.png", set, page + 1, quality.name), layout.pages[page], kPadding});
    entry["pages"][quality.name] = layout.pages.size();

    for (std::size_t index = 0; index < sprites.size(); ++index) {
        const auto [page, x, y] = layout.placements[index];
        const Size size = sizes[index];
        textures[firstPage + page].cells.push_back({&sprites[index], x, y, size});
        // Pages count from 1 here, as in the file names: page 0 at 10, 20 with size 30 by 40 is
        // stored as 1, 10, 20, 30, 40.
        entry["sprites"][sprites[index].name][quality.name] = {page + 1, x, y, size.width, size.height};
    }
}

json PlanAtlas(const std::string& set, const std::vector<Sprite>& sprites, std::vector<Texture>& textures) {
    json entry;
    // This must come before PlanPages, which adds its places to these entries; assigning them
    // later would wipe the places out.
    for (const Sprite& sprite : sprites)
        entry["sprites"][sprite.name] = {{"size", {sprite.size.width, sprite.size.height}},
                                         {"pivot", sprite.pivot},
                                         {"slice", sprite.slice}};
    for (const Quality& quality : kQualities) PlanPages(set, sprites, quality, textures, entry);
    return entry;
}

}  // namespace

ArtPlan PlanArt(const Catalog& catalog) {
    std::vector<Texture> textures;
    json index = json::object();
    for (const auto& [set, sprites] : catalog) {
        if (set == "pictures") {
            for (const Sprite& sprite : sprites)
                for (const Quality& quality : kQualities)
                    textures.push_back(Alone(fmt::format("{}_{}.png", sprite.name, quality.name), sprite,
                                             quality.Of(sprite)));
        } else if (set == "AvatarFrames") {
            // Frames are made in full size only, so their names carry no quality.
            for (const Sprite& sprite : sprites)
                textures.push_back(Alone(fmt::format("{}/{}.png", set, sprite.name), sprite, sprite.size));
        } else {
            index[set] = PlanAtlas(set, sprites, textures);
        }
    }
    return {std::move(textures), index.dump()};
}

}  // namespace pack
