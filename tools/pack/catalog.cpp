/*
 * Builds the catalog of sprites from a folder of SVG art. Each subfolder but the templates is a
 * set, filled first from its own drawings and then from templates with the values in
 * variants.json. The captions in words.json come last, one sprite for each language. All of these
 * paths end in Add, which refuses a name already taken in its set and makes the sprite with the
 * set's definitions. Broken content is reported as a ContentError that names the file at fault.
 */
#include "pack/catalog.h"

#include <algorithm>
#include <array>
#include <map>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "pack/image.h"

namespace pack {
namespace {

using nlohmann::json;

struct Language {
    const char* code;
    const char* font;
};
// The codes are also the keys of the texts in words.json and the endings of the captions' sprite
// names.
constexpr Language kLanguages[] = {{"EN_US", "Lato"}, {"ZH_TW", "Noto Sans CJK TC"}};
constexpr const char* kTemplateFolder = "templates";
/// What a caption's template is sized by.
constexpr std::array kRowMeasures{"size", "width", "height"};

std::string EscapeXml(const std::string& text) {
    std::string escaped;
    for (char c : text) escaped += c == '&' ? "&amp;" : c == '<' ? "&lt;" : std::string(1, c);
    return escaped;
}

/// Fills every `{{key}}` and `{{key|default}}`.
std::string FillHoles(const Path& file, const std::string& spriteName, const json& values) {
    const std::string text = ReadFile(file);
    std::string filled;
    std::size_t done = 0;
    // The search goes on behind the last hole, so braces within a filled-in value are not taken
    // for holes. In "a {{x|5}} b" the hole is "x|5", and done moves to 9, just after the closing
    // braces.
    for (auto open = text.find("{{"); open != std::string::npos; open = text.find("{{", done)) {
        const auto close = text.find("}}", open);
        if (close == std::string::npos) throw ContentError(file, "a {{ is never closed");
        const std::string hole = text.substr(open + 2, close - open - 2);
        const auto bar = hole.find('|');
        filled += text.substr(done, open - done);
        // Without a bar the whole hole is the key. A given value wins over the default, and a
        // default may be empty, so only a hole with neither is an error. Strings go in without
        // quotes, other values as their JSON text.
        if (const auto value = values.find(hole.substr(0, bar)); value != values.end())
            filled += value->is_string() ? value->get<std::string>() : value->dump();
        else if (bar != std::string::npos)
            filled += hole.substr(bar + 1);
        else
            throw ContentError(file, fmt::format("{} gives no value for \"{}\"", spriteName, hole));
        done = close + 2;
    }
    return filled + text.substr(done);
}

/// A caption's values in one language. Any value may be an object with an entry for each language.
json CaptionValues(json row, const Language& language) {
    // A value with entries for some languages must have one for this language too, or at() throws
    // and AddCaptions reports the caption.
    for (json& value : row)
        if (value.is_object()) value = json(value.at(language.code));
    row["text"] = EscapeXml(row.at(language.code).get<std::string>());
    row["language"] = language.code;
    // emplace keeps a font that the row names itself.
    row.emplace("font", language.font);
    return row;
}

// Gathers the sprites while it walks the art folder; a loader serves for one load.
class CatalogLoader {
public:
    explicit CatalogLoader(Path artFolder) : art_(std::move(artFolder)) { shared_.Load(art_ / "defs.svg"); }

    // Can be called on a temporary only, since it moves the catalog out of the loader.
    Catalog Load() && {
        for (const Path& folder : SortedEntries(art_)) {
            if (!is_directory(folder) || folder.filename() == kTemplateFolder) continue;
            AddFiles(folder);
            AddVariants(folder);
        }
        AddCaptions(art_ / "words.json");
        return std::move(catalog_);
    }

private:
    void AddFiles(const Path& folder) {
        for (const Path& file : SortedEntries(folder)) {
            // A leading underscore marks a file that is no sprite of its own, such as the set's
            // _defs.svg.
            const std::string name = file.stem();
            if (file.extension() == ".svg" && !name.starts_with('_'))
                Add(folder.filename(), name, file, ReadFile(file));
        }
    }

    void AddVariants(const Path& folder) {
        // The outer keys name templates, the inner ones the sprites made from them.
        const json families = ReadOptionalJson(folder / "variants.json");
        for (const auto& [templateName, family] : families.items())
            for (const auto& [name, values] : family.items())
                AddFromTemplate(folder.filename(), name, templateName, values);
    }

    void AddCaptions(const Path& file) {
        const json captions = ReadOptionalJson(file);
        // Maps a row in one language to its first caption and that caption's measures. It is
        // shared by all captions of the file, so that later ones can be compared.
        std::map<std::string, std::pair<std::string, json>> rows;
        for (const auto& [stem, row] : captions.items()) {
            // A missing key or a wrong type surfaces as a JSON exception that does not say which
            // caption it came from, so the stem is added here.
            try {
                for (const Language& language : kLanguages) AddCaption(file, rows, stem, row, language);
            } catch (const json::exception& error) {
                throw ContentError(file, fmt::format("{}: {}", stem, error.what()));
            }
        }
    }

    /// A caption of a row is checked against the row's others, and drawn inside its width.
    void AddCaption(const Path& file, std::map<std::string, std::pair<std::string, json>>& rows,
                    const std::string& stem, const json& row, const Language& language) {
        const json values = CaptionValues(row, language);
        const auto rowName = row.find("row");
        if (rowName == row.end()) {
            // The code is part of the name: the stem "play" gives playEN_US and playZH_TW.
            AddFromTemplate(row.at("set"), stem + language.code, row.at("template"), values);
            return;
        }
        const std::string inRow = fmt::format("{} in {}", rowName->get<std::string>(), language.code);
        CheckRow(file, rows, inRow, stem, values);
        AddFromTemplate(row.at("set"), stem + language.code, row.at("template"), values);
        // Add appends to the set's list, so the last sprite is the caption just drawn. Nothing may
        // be added to the set between the two steps.
        if (ReachesSides(catalog_[row.at("set")].back()))
            throw ContentError(
                file, fmt::format("{}{} is wider than the width of the row {}", stem, language.code, inRow));
    }

    /// The captions of one row, such as the buttons of a bar, are the same size in each language.
    static void CheckRow(const Path& file, std::map<std::string, std::pair<std::string, json>>& rows,
                         const std::string& row, const std::string& stem, const json& values) {
        // Only the measures present are compared, so a caption that gives a height differs from
        // one that leaves it out, even when their sizes agree.
        json measure = json::object();
        for (const char* key : kRowMeasures)
            if (const auto value = values.find(key); value != values.end()) measure[key] = *value;
        // The first caption of a row sets the measure and passes; try_emplace leaves that entry
        // alone for the later ones.
        const auto [first, isFirst] = rows.try_emplace(row, stem, measure);
        if (!isFirst && first->second.second != measure)
            throw ContentError(
                file, fmt::format("{} and {} are in the row {} but differ in {} and {}", stem,
                                  first->second.first, row, measure.dump(), first->second.second.dump()));
    }

    void AddFromTemplate(const std::string& set, const std::string& name, const std::string& templateName,
                         const json& values) {
        // A set's own template hides the common one of the same name. When neither exists, the
        // error names the path in the set.
        const Path own = art_ / set / (templateName + ".svg");
        const Path file = exists(own) ? own : art_ / kTemplateFolder / own.filename();
        if (!exists(file)) throw ContentError(own, fmt::format("the template of {} does not exist", name));
        Add(set, name, file, FillHoles(file, name, values));
    }

    void Add(const std::string& set, const std::string& name, const Path& source, const std::string& svg) {
        // Each set starts from a copy of the shared definitions and loads its own on top, once, at
        // its first sprite. The copy keeps one set's definitions out of the others.
        const auto [definitions, isNew] = definitions_.try_emplace(set, shared_);
        if (isNew) definitions->second.Load(art_ / set / "_defs.svg");
        std::vector<Sprite>& sprites = catalog_[set];
        // Names need to be unique within a set only, as the sprites are looked up by set and name.
        if (const auto twin = std::ranges::find(sprites, name, &Sprite::name); twin != sprites.end())
            throw ContentError(source, fmt::format("{} is already made by {}", name, twin->source.string()));
        sprites.push_back(definitions->second.MakeSprite(name, source, svg));
    }

    Path art_;
    Definitions shared_;
    std::map<std::string, Definitions> definitions_;
    Catalog catalog_;
};

}  // namespace

Catalog LoadCatalog(const Path& artFolder) {
    return CatalogLoader(artFolder).Load();
}

}  // namespace pack
