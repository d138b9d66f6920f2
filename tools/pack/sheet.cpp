#include "pack/sheet.h"

#include <algorithm>

#include <fmt/core.h>
#include <glib.h>

#include "pack/catalog.h"
#include "pack/image.h"

namespace pack {
namespace {

constexpr int kSheetWidth = 2000;
constexpr int kGap = 12;
constexpr int kLabelHeight = 22;
constexpr int kLabelLetterWidth = 8;

/// Embedding a sprite as a picture keeps its ids and styles apart from its neighbours'.
std::string LabelledPicture(const Sprite& sprite, int x, int y) {
    gchar* encoded = g_base64_encode(reinterpret_cast<const guchar*>(sprite.svg.data()), sprite.svg.size());
    std::string markup = fmt::format(
        R"(<image x="{0}" y="{1}" width="{2}" height="{3}" href="data:image/svg+xml;base64,{4}"/>)"
        R"(<text x="{0}" y="{5}">{6}</text>)",
        x, y, sprite.size.width, sprite.size.height, encoded, y + sprite.size.height + kLabelHeight - 6,
        sprite.name);
    g_free(encoded);
    return markup;
}

}  // namespace

void WriteSheet(const Path& content, const std::string& set, const std::string& prefix, const Path& file) {
    std::vector<Sprite> sprites = LoadCatalog(content / "art")[set];
    std::erase_if(sprites, [&](const Sprite& sprite) { return !sprite.name.starts_with(prefix); });
    if (sprites.empty()) throw ContentError(content / "art" / set, "has no such sprites");
    std::ranges::stable_sort(sprites, {}, [](const Sprite& sprite) { return sprite.size.height; });

    std::string body;
    Size size;
    int x = kGap;
    int y = kGap;
    for (const Sprite& sprite : sprites) {
        const int width =
            std::max(sprite.size.width, static_cast<int>(sprite.name.size()) * kLabelLetterWidth);
        if (x > kGap && x + width > kSheetWidth) {
            x = kGap;
            y = size.height;
        }
        body += LabelledPicture(sprite, x, y);
        x += width + kGap;
        size = {std::max(size.width, x), y + sprite.size.height + kLabelHeight + kGap};
    }
    const std::string svg = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" font-family="Lato" font-size="15" )"
        R"(fill="white"><rect width="100%" height="100%" fill="#43365c"/>{}</svg>)",
        size.width, size.height, body);
    Image::Render({.source = file, .svg = svg}, size).SavePng(file);
}

}  // namespace pack
