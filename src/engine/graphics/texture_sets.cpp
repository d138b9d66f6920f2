/*
 * Reads the sprite catalog once, on construction, and creates an empty material for each page of
 * the screen's texture type. Page pictures are loaded later, when PageOf is asked for a sprite's
 * page and its material has no texture. Loaded textures are remembered by weak pointers only, so
 * materials and other holders decide how long they live.
 */
#include "engine/graphics/texture_sets.h"

#include <algorithm>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/core/data.h"
#include "engine/core/log.h"
#include "engine/storage/resources.h"

namespace engine {
namespace {

constexpr const char* kCatalog = "sprites.json";
constexpr int kLeastUhdWidth = 1500;
constexpr float kHdScale = 1136.0F / 1920;
constexpr int kMaxPages = 64;

std::vector<Data> Numbers(const Data& list, std::size_t count) {
    std::vector<Data> items = list.Items();
    if (items.size() != count) list.Fail(fmt::format("expected {} numbers", count));
    return items;
}

// A place of 2, 10, 20, 64, 32 means the second page, stored as page 1, and 64 × 32 texels at 10,
// 20. The range check here is what lets PageOf index the materials without one. ReadSet fills in
// the set's name.
Sprite ReadSprite(const Data& data, const std::string& type, int pages) {
    const std::vector<Data> place = Numbers(data[type], 5);
    if (place[0].Int() < 1 || place[0].Int() > pages) place[0].Fail("no such page");
    Sprite sprite{.page = static_cast<std::size_t>(place[0].Int() - 1),
                  .texels = {place[1].Float(), place[2].Float(), place[3].Float(), place[4].Float()},
                  .size = data["size"].Vector2() / kPixelsPerUnit};
    if (sprite.texels.Empty() || sprite.size.x <= 0 || sprite.size.y <= 0) data.Fail("a sprite needs a size");
    if (const auto pivot = data.Find("pivot")) sprite.pivot = pivot->Vector2();
    if (const auto slice = data.Find("slice")) {
        const std::vector<Data> borders = Numbers(*slice, 4);
        // The borders come in the order left, top, right, bottom.
        sprite.leftTop = Vec2(borders[0].Float(), borders[1].Float()) / kPixelsPerUnit;
        sprite.rightBottom = Vec2(borders[2].Float(), borders[3].Float()) / kPixelsPerUnit;
    }
    return sprite;
}

}  // namespace

TextureSets::TextureSets(const Resources& resources, Log& log, int screenWidth)
    : resources_(resources), log_(log), type_(screenWidth >= kLeastUhdWidth ? "UHD" : "HD") {
    // Without a catalog there are no sprites, but pictures can still be loaded by name.
    if (!resources.Locate(kCatalog)) return;
    const nlohmann::json catalog = resources.ReadJson(kCatalog);
    for (const auto& [name, set] : Data(catalog, kCatalog).Entries()) ReadSet(name, set);
}

TextureSets::~TextureSets() = default;

void TextureSets::ReadSet(const std::string& name, const Data& set) {
    const int pages = set["pages"][type_].Int();
    // Checked before the loop, so that a wrong count does not create masses of materials.
    if (pages > kMaxPages) set["pages"].Fail("too many pages");
    for (int page = 0; page < pages; ++page) materials_[name].push_back(std::make_shared<Material>());
    for (const auto& [spriteName, data] : set["sprites"].Entries()) {
        // Several sets may hold a sprite of the same name, so each is added beside the others and
        // none is replaced.
        sprites_.emplace(spriteName, ReadSprite(data, type_, pages))->second.set = name;
    }
}

const std::string& TextureSets::TextureType() const {
    return type_;
}

std::span<const MaterialPtr> TextureSets::Materials(std::string_view set) const {
    const auto found = materials_.find(set);
    if (found == materials_.end()) return {};
    return found->second;
}

TexturePtr TextureSets::LoadTexture(std::string_view name, Texture::Readable readable) {
    const std::string file = fmt::format("{}.png", name);
    // Readable and unreadable textures are shared separately: an unreadable one gives up its
    // pixels when first drawn, and could not serve a caller who needs them.
    std::weak_ptr<Texture>& shared = (readable == Texture::Readable::Yes ? readable_ : unreadable_)[file];
    if (TexturePtr texture = shared.lock()) return texture;

    const auto bytes = resources_.Read(file);
    auto picture = bytes ? DecodePicture(*bytes) : std::nullopt;
    // A failure is not remembered here, so each further call reads the file and logs again.
    if (!picture) {
        log_.Error(fmt::format("The picture {} {}", file, bytes ? "does not decode" : "is missing"));
        return nullptr;
    }
    auto texture = std::make_shared<Texture>(std::move(*picture), readable);
    shared = texture;
    return texture;
}

std::pair<TexturePtr, float> TextureSets::LoadPicture(std::string_view name) {
    const std::string typed = fmt::format("{}_{}", name, type_);
    if (!resources_.Locate(typed + ".png")) return {LoadTexture(name), kPixelsPerUnit};
    // An HD picture has 1136/1920 of the pixels, so its pixels per unit shrink alike: 1920 pixels
    // in UHD and 1136 in HD cover the same local width.
    return {LoadTexture(typed), kPixelsPerUnit * (type_ == "HD" ? kHdScale : 1)};
}

bool TextureSets::HasSprite(std::string_view name) const {
    return sprites_.contains(name);
}

const Sprite* TextureSets::FindSprite(std::string_view name, std::string_view set) const {
    const auto [first, last] = sprites_.equal_range(name);
    if (first == last) return nullptr;
    // Sprites of one name stay in the order they were read, so the first one read stands in when
    // `set` has none.
    const auto own = std::find_if(first, last, [&](const auto& entry) { return entry.second.set == set; });
    return &(own == last ? first : own)->second;
}

Texture* TextureSets::PageOf(const Sprite& sprite) {
    Material& page = *Materials(sprite.set)[sprite.page];
    // A page that failed once is not tried again, which would read and log with every draw. A
    // texture that someone else puts into its material is still used, and a page whose texture was
    // taken away is loaded again.
    if (!page.mainTexture && std::ranges::count(brokenPages_, &page) == 0) {
        page.mainTexture = LoadTexture(fmt::format("{}_{}_{}", sprite.set, sprite.page + 1, type_));
        if (!page.mainTexture) brokenPages_.push_back(&page);
    }
    return page.mainTexture.get();
}

}  // namespace engine
