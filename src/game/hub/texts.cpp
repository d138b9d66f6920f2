/*
 * Keeps strings in maps nested three deep and answers lookups by section, key and field. `Text`,
 * `Integer` and `Decimal` go through `Require`, which logs a missing entry and hands its key on to
 * be converted like any other text; `TextString`, `Button` and the two counts pass over a miss in
 * silence. `Load` has to come first, as until then the maps are empty.
 */
#include "game/hub/texts.h"

#include <fmt/core.h>

#include "engine/core/data.h"
#include "engine/core/log.h"
#include "record/converters.h"

namespace game {
namespace {

/// The value under `key`, or null when there is none or no table.
template <class Table>
const typename Table::mapped_type* Find(const Table* table, std::string_view key) {
    // Taking null for a table lets the lookups nest: a miss in an outer table passes through the
    // inner calls and comes out as null.
    if (!table) return nullptr;
    const auto found = table->find(key);
    return found == table->end() ? nullptr : &found->second;
}

template <class Table>
int Count(const Table* table) {
    return table ? static_cast<int>(table->size()) : 0;
}

}  // namespace

void Texts::Load(const engine::Data& table) {
    // Adds to what is there: a second table overwrites the fields that it names and leaves the
    // others. A section or key without fields leaves no row, since rows are made only as a value
    // is assigned.
    for (const auto& [section, entries] : table.Entries())
        for (const auto& [key, fields] : entries.Entries())
            for (const auto& [field, value] : fields.Entries()) sections_[section][key][field] = value.Text();
}

std::optional<std::string> Texts::TextString(std::string_view section, std::string_view key,
                                             std::string_view field) const {
    if (const std::string* text = Find(Find(Find(&sections_, section), key), field)) return *text;
    return std::nullopt;
}

int Texts::TextStringParentCount(std::string_view section) const {
    return Count(Find(&sections_, section));
}

int Texts::TextStringCount(std::string_view section, std::string_view key) const {
    return Count(Find(Find(&sections_, section), key));
}

std::string Texts::Text(std::string_view section, std::string_view key, std::string_view prefix) const {
    // With the prefix "Name_" and the language "EN_US" the field is "Name_EN_US"; without a prefix
    // it is the bare language code.
    return TextBreak(Require(section, key, std::string(prefix) + language_));
}

std::string Texts::Button(std::string_view key) const {
    // Goes round `Require`, so a button without a label logs no error. An empty label counts as
    // none.
    const std::string label = TextString("Buttons", key, language_).value_or("");
    return label.empty() ? std::string(key) : label;
}

std::int64_t Texts::Integer(std::string_view section, std::string_view key, std::string_view field) const {
    return record::StringToLong(Require(section, key, field), 0);
}

float Texts::Decimal(std::string_view section, std::string_view key, std::string_view field) const {
    return static_cast<float>(record::StringToDouble(Require(section, key, field), 0));
}

std::string Texts::Require(std::string_view section, std::string_view key, std::string_view field) const {
    if (std::optional<std::string> text = TextString(section, key, field)) return *std::move(text);
    log_.Error(fmt::format("There is no text {}/{}/{}", section, key, field));
    return std::string(key);
}

std::string Fill(std::string text, std::string_view placeholder, std::string_view value) {
    // The search goes on behind the inserted value, so a value that holds the placeholder is not
    // filled again: "x" replaced by "xx" turns "axbx" into "axxbxx". The placeholder must not be
    // empty, as that would match at each position and the loop would not end.
    for (size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
    return text;
}

std::string TextBreak(std::string text) {
    return Fill(std::move(text), "\\n", "\n");
}

}  // namespace game
