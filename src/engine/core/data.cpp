/*
 * Reads JSON values with checks, and extends a path on the way down so that an error can say where
 * it arose. Find, Items and Entries return new Data that point into the same JSON and carry a
 * longer place, such as "clips/door.json: top.Open.tracks[0].keys[2]". A null in a table counts as
 * absent, whereas a null in a list is kept, which lets a clip's key hold an empty value.
 */
#include "engine/core/data.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/core/errors.h"

namespace engine {
namespace {

std::optional<Color> ParseHexColour(std::string text) {
    // Without alpha the colour is opaque: "#ff8000" becomes "#ff8000ff" and yields 255, 128, 0 and
    // 255 before the division.
    if (text.size() == 7) text += "ff";
    if (text.size() != 9 || text[0] != '#') return std::nullopt;
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // from_chars stops at the first character that is no hex digit, so ending early betrays a bad
    // one, like the g in "#12g45678".
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    return Color(bits >> 24U, (bits >> 16U) & 0xFFU, (bits >> 8U) & 0xFFU, bits & 0xFFU) / 255.0F;
}

}  // namespace

void Data::Fail(std::string_view problem) const {
    throw ContentError(fmt::format("{}: {}", place_, problem));
}

bool Data::IsNull() const {
    return json_->is_null();
}

bool Data::IsBool() const {
    return json_->is_boolean();
}

bool Data::IsNumber() const {
    return json_->is_number();
}

bool Data::IsText() const {
    return json_->is_string();
}

bool Data::IsList() const {
    return json_->is_array();
}

bool Data::IsTable() const {
    return json_->is_object();
}

Data Data::operator[](std::string_view key) const {
    if (auto found = Find(key)) return *found;
    Fail(fmt::format("\"{}\" is missing", key));
}

std::optional<Data> Data::Find(std::string_view key) const {
    if (!IsTable()) Fail("expected a table");
    const auto found = json_->find(key);
    if (found == json_->end() || found->is_null()) return std::nullopt;
    return Data(*found, fmt::format("{}.{}", place_, key));
}

std::vector<Data> Data::Items() const {
    if (!IsList()) Fail("expected a list");
    std::vector<Data> items;
    // The size before the insertion is the index of the item being added.
    for (const auto& item : *json_) items.emplace_back(item, fmt::format("{}[{}]", place_, items.size()));
    return items;
}

std::vector<std::pair<std::string, Data>> Data::Entries() const {
    if (!IsTable()) Fail("expected a table");
    std::vector<std::pair<std::string, Data>> entries;
    for (auto entry = json_->begin(); entry != json_->end(); ++entry) {
        if (!entry->is_null()) entries.emplace_back(entry.key(), Data(*entry, place_ + "." + entry.key()));
    }
    return entries;
}

void Data::AllowKeys(std::initializer_list<std::string_view> keys) const {
    if (!IsTable()) Fail("expected a table");
    for (auto entry = json_->begin(); entry != json_->end(); ++entry) {
        // Entries that are null are checked too, although Find and Entries pass over them.
        if (std::ranges::find(keys, entry.key()) == keys.end()) {
            Fail(fmt::format("unknown key \"{}\"", entry.key()));
        }
    }
}

bool Data::Bool() const {
    if (!IsBool()) Fail("expected true or false");
    return json_->get<bool>();
}

int Data::Int() const {
    // The stored type decides, so 2.0 is refused although it is whole. The limit is the same on
    // both sides, which also shuts out -2147483648.
    if (!json_->is_number_integer() || std::abs(json_->get<double>()) > std::numeric_limits<int>::max()) {
        Fail("expected a whole number");
    }
    return json_->get<int>();
}

float Data::Float() const {
    // Compared as a double, because a value such as 1e39 does not fit in a float.
    if (!IsNumber() || std::abs(json_->get<double>()) > std::numeric_limits<float>::max()) {
        Fail("expected a number");
    }
    return json_->get<float>();
}

std::string Data::Text() const {
    if (!IsText()) Fail("expected a text");
    return json_->get<std::string>();
}

Vec2 Data::Vector2() const {
    if (!IsList() || json_->size() != 2) Fail("expected [x, y]");
    // The list has exactly two numbers here, and the z that Vector3 fills in is dropped by the
    // conversion.
    return Vector3();
}

Vec3 Data::Vector3(float z) const {
    if (!IsList() || json_->size() < 2 || json_->size() > 3) Fail("expected [x, y] or [x, y, z]");
    // The parts get the place of the whole vector, so an error in one of them names no index.
    const auto part = [this](std::size_t index) { return Data((*json_)[index], place_).Float(); };
    return {part(0), part(1), json_->size() == 3 ? part(2) : z};
}

Color Data::Colour() const {
    if (IsText()) {
        if (const auto colour = ParseHexColour(Text())) return *colour;
    } else if (IsList() && json_->size() == 4) {
        const auto parts = Items();
        return {parts[0].Float(), parts[1].Float(), parts[2].Float(), parts[3].Float()};
    }
    // Text that did not parse as a colour ends up here as well, along with lists of another
    // length.
    Fail(R"(expected "#rrggbb", "#rrggbbaa" or [r, g, b, a])");
}

}  // namespace engine
