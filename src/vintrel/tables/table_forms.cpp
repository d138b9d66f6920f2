/*
 * Reads both packaged forms of a table into a JSON array of row objects and writes the serialized
 * one. XML goes through `parseXMLToJson`, which makes a row of each child of the root. The
 * serialized form is unpacked by `JsonTextOf`, parsed, and put back into written order if its rows
 * are the members of an object. Faults in the content leave as `TableError`, most of them by way
 * of `Require`.
 */
#include "vintrel/tables/table_forms.h"

#include <algorithm>

#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "protocol/json_text.h"
#include "vintrel/storage/binary_object.h"

namespace vintrel {
namespace {

using nlohmann::json;

// Shared by the reader and the writer, which must agree on it.
constexpr char kTextMember[] = "jsonString";

// `fault` completes a sentence that begins with "the table".
void Require(bool holds, const char* fault) {
    if (!holds) throw TableError(std::string("the table ") + fault);
}

// Passes over the comments and white space that may stand between elements.
bool IsElement(pugi::xml_node node) {
    return node.type() == pugi::node_element;
}

// Values stay strings: an element with id="7" becomes {"id": "7"}, not a number.
json ReadRow(pugi::xml_node element) {
    Require(!element.find_child(IsElement), "has a row with elements inside");
    json row = json::object();
    for (const pugi::xml_attribute column : element.attributes()) row[column.name()] = column.value();
    return row;
}

std::string JsonTextOf(std::string_view bytes) try {
    BinaryObject object = ReadBinaryObject(bytes);
    auto* text = std::get_if<std::string>(&object[kTextMember]);
    Require(text != nullptr, "holds no JSON text");
    // Moves the text out of the local object, since a table's text can be megabytes long.
    return std::move(*text);
} catch (const BinaryObjectError& error) {
    throw TableError(error.what());
}

/// The members of `object` in the order in which `text` writes them, which parsing forgets.
json MembersInOrder(json object, const std::string& text) {
    json members = json::array();
    // The text is parsed a second time just for its key events. For {"b": X, "a": Y} they come as
    // b, a and give [X, Y], where `object` itself iterates by sorted key. Depth 1 means the
    // outermost object's own keys, so keys inside a row are passed over.
    const auto onEvent = [&](int depth, json::parse_event_t event, const json& key) {
        if (depth == 1 && event == json::parse_event_t::key && object.contains(key.get<std::string>())) {
            members.push_back(std::move(object[key.get<std::string>()]));
            // Erasing makes a key that is written twice count once, at its first place.
            object.erase(key.get<std::string>());
        }
        // Keeps nothing below the root, so this pass does not build the table again.
        return depth == 0;
    };
    std::ignore = json::parse(text, onEvent, /*allow_exceptions=*/false);
    return members;
}

}  // namespace

json parseXMLToJson(std::string_view xml) {
    Require(xml.size() <= kMaxTableBytes, "is too large");
    pugi::xml_document document;
    if (const pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size()); !parsed) {
        throw TableError(
            fmt::format("the table is not XML: {} at byte {}", parsed.description(), parsed.offset));
    }
    // The parser accepts several top-level elements, so this is checked here.
    Require(std::count_if(document.begin(), document.end(), IsElement) == 1, "has several roots");

    json rows = json::array();
    for (const pugi::xml_node node : document.document_element()) {
        if (IsElement(node)) rows.push_back(ReadRow(node));
    }
    // Attributes on the root are accepted only when it has no rows.
    Require(rows.empty() || !document.document_element().first_attribute(), "has a root with attributes");
    return rows;
}

json ReadSerializedTable(std::string_view bytes) {
    Require(bytes.size() <= kMaxTableBytes, "is too large");
    const std::string text = JsonTextOf(bytes);
    json rows = protocol::ParseJson(text);
    // Parsing again needs the same text, which is why `text` is kept until here. The members' keys
    // are dropped and only their values become rows.
    if (rows.is_object()) rows = MembersInOrder(std::move(rows), text);
    // Also catches text that is not JSON, as a discarded value is no array. An empty list passes.
    Require(rows.is_array() &&
                std::all_of(rows.begin(), rows.end(), [](const json& row) { return row.is_object(); }),
            "is not a list of rows");
    return rows;
}

std::string SerializeTable(std::string_view jsonString) {
    return WriteBinaryObject("JsonStringFile", kTextMember, jsonString);
}

}  // namespace vintrel
