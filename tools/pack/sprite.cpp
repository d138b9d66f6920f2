#include "pack/sprite.h"

#include <algorithm>
#include <set>
#include <sstream>

#include <fmt/core.h>
#include <pugixml.hpp>

namespace pack {
namespace {

constexpr unsigned kParseOptions = pugi::parse_default | pugi::parse_ws_pcdata;

pugi::xml_node ParseSvg(pugi::xml_document& document, const Path& file, const std::string& text) {
    const auto result = document.load_buffer(text.data(), text.size(), kParseOptions);
    if (!result) {
        const auto line = 1 + std::ranges::count(text.substr(0, result.offset), '\n');
        throw ContentError(file, fmt::format("line {}: {}", line, result.description()));
    }
    const pugi::xml_node root = document.child("svg");
    if (!root) throw ContentError(file, "the root element is not <svg>");
    return root;
}

std::string Markup(pugi::xml_node node) {
    std::ostringstream text;
    node.print(text, "", pugi::format_raw);
    return std::move(text).str();
}

std::set<std::string> IdsWithin(pugi::xml_node node) {
    std::set<std::string> ids;
    for (const auto& id : node.select_nodes("descendant-or-self::*/@id")) ids.insert(id.attribute().value());
    return ids;
}

void AppendReferences(const std::string& markup, std::vector<std::string>& ids) {
    for (std::string_view opening : {"url(#", "href=\"#"}) {
        for (auto at = markup.find(opening); at != std::string::npos; at = markup.find(opening, at)) {
            at += opening.size();
            ids.push_back(markup.substr(at, markup.find_first_of(")\"", at) - at));
        }
    }
}

template <std::size_t Count>
void ReadNumbers(pugi::xml_attribute attribute, const Path& file, std::array<double, Count>& numbers) {
    if (!attribute) return;
    std::istringstream text(attribute.value());
    for (double& number : numbers) text >> number;
    if (!text) throw ContentError(file, fmt::format("{} needs {} numbers", attribute.name(), Count));
}

void ReadGeometry(pugi::xml_node root, Sprite& sprite) {
    sprite.size = {root.attribute("width").as_int(), root.attribute("height").as_int()};
    const auto [width, height] = sprite.size;
    if (std::min(width, height) < 1 || std::max(width, height) > kMaxSpriteSide)
        throw ContentError(sprite.source,
                           fmt::format("width and height must be 1 to {} pixels", kMaxSpriteSide));
    ReadNumbers(root.attribute("data-pivot"), sprite.source, sprite.pivot);
    ReadNumbers(root.attribute("data-slice"), sprite.source, sprite.slice);
    const auto [left, top, right, bottom] = sprite.slice;
    if (left + right > width || top + bottom > height)
        throw ContentError(sprite.source, "data-slice is larger than the sprite");
}

void SetDefault(pugi::xml_node node, const char* name, const std::string& value) {
    if (!node.attribute(name)) node.append_attribute(name) = value.c_str();
}

}  // namespace

void Definitions::Load(const Path& file) {
    if (!exists(file)) return;
    pugi::xml_document document;
    for (const auto& found :
         ParseSvg(document, file, ReadFile(file)).select_nodes("*[not(self::defs)] | defs/*")) {
        const std::string markup = Markup(found.node());
        if (std::string_view(found.node().name()) == "style") styles_ += markup;
        for (const std::string& id : IdsWithin(found.node())) byId_[id] = markup;
    }
}

Sprite Definitions::MakeSprite(std::string name, const Path& source, const std::string& svg) const {
    Sprite sprite{std::move(name), source};
    pugi::xml_document document;
    pugi::xml_node root = ParseSvg(document, source, svg);
    ReadGeometry(root, sprite);
    SetDefault(root, "xmlns", "http://www.w3.org/2000/svg");
    SetDefault(root, "xmlns:xlink", "http://www.w3.org/1999/xlink");
    SetDefault(root, "viewBox", fmt::format("0 0 {} {}", sprite.size.width, sprite.size.height));
    // Rounding the smaller size to whole pixels must not leave an empty sliver at an edge.
    SetDefault(root, "preserveAspectRatio", "none");

    std::set<std::string> known = IdsWithin(root);
    std::vector<std::string> wanted;
    AppendReferences(Markup(root) + styles_, wanted);
    std::string used = styles_;
    while (!wanted.empty()) {
        const std::string id = std::move(wanted.back());
        wanted.pop_back();
        if (!known.insert(id).second) continue;
        const auto found = byId_.find(id);
        if (found == byId_.end())
            throw ContentError(source, fmt::format("{}: #{} is not defined", sprite.name, id));
        used += found->second;
        AppendReferences(found->second, wanted);
    }
    // Last in the document, because the first element with an id wins and a sprite's own should.
    root.append_child("defs").append_buffer(used.data(), used.size(), kParseOptions);
    sprite.svg = Markup(root);
    return sprite;
}

}  // namespace pack
