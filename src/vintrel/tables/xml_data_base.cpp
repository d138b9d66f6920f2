/*
 * Holds parsed tables under their keys and answers lookups by row and column. A load parses the
 * bytes, has `createJsonTable` map each row's name to its position, and only then stores the
 * result. Lookups go through `Require` for the table and `JsonTable::Row` for the row, and either
 * throws when it finds nothing. References handed out point into the stored rows and end with
 * `RemoveData`.
 */
#include "vintrel/tables/xml_data_base.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "vintrel/singleton.h"

namespace vintrel {
namespace {

using nlohmann::json;

// Only strings count: a row with {"n": "7"} has a text in "n", one with {"n": 7} does not and
// throws.
std::string TextOf(const json& row, const std::string& column) {
    const auto value = row.find(column);
    if (value == row.end() || !value->is_string()) {
        throw TableError(fmt::format("the row has no text in the column \"{}\"", column));
    }
    return value->get<std::string>();
}

}  // namespace

XmlDataBase& XmlDataBase::DB(engine::Engine& engine) {
    return Singleton<XmlDataBase>(engine, "_XmlDataBase");
}

void XmlDataBase::LoadDataWithXML(const std::string& tableKey, std::string_view xml,
                                  const std::string& indexKey) {
    // A taken key is noticed before any parsing. The table is built in full before `emplace` runs,
    // so a failure leaves the map as it was.
    if (!ContainsData(tableKey)) xmlTable_.emplace(tableKey, createJsonTable(parseXMLToJson(xml), indexKey));
}

void XmlDataBase::LoadDataWithSerialize(const std::string& tableKey, std::string_view bytes,
                                        const std::string& indexKey) {
    if (!ContainsData(tableKey))
        xmlTable_.emplace(tableKey, createJsonTable(ReadSerializedTable(bytes), indexKey));
}

const json& XmlDataBase::GetTable(const std::string& tableKey) const {
    return *Require(tableKey).data;
}

// Null stands for a missing table only. A table that is there but has no such row throws from
// `Row`.
const json* XmlDataBase::GetRow(const std::string& tableKey, const std::string& indexValue) const {
    return ContainsData(tableKey) ? &Require(tableKey).Row(indexValue) : nullptr;
}

std::string XmlDataBase::GetValue(const std::string& tableKey, const std::string& indexValue,
                                  const std::string& columnName) const {
    return TextOf(Require(tableKey).Row(indexValue), columnName);
}

const json& XmlDataBase::JsonTable::Row(const std::string& indexValue) const {
    // A table loaded without an index column has an empty `indexTable`, so each row lookup in it
    // fails and its rows are reached through `GetTable`.
    const auto row = indexTable.find(indexValue);
    if (row == indexTable.end()) throw TableError(fmt::format("the table has no row \"{}\"", indexValue));
    return (*data)[row->second];
}

// Indexes rows by position, which stays right because the rows are not changed afterwards. With
// the column "id", the rows [{"id": "a"}, {"n": "1"}, {"id": "b"}] give a = 0 and b = 2.
XmlDataBase::JsonTable XmlDataBase::createJsonTable(json rows, const std::string& indexKey) {
    JsonTable table{std::make_shared<json>(std::move(rows))};
    if (indexKey.empty()) return table;
    // Without an index column an empty table is accepted, by the return above.
    if (table.data->empty()) throw TableError("the table has no rows to index");
    for (std::size_t i = 0; i < table.data->size(); ++i) {
        const json& row = (*table.data)[i];
        // A row without the column stays in the table but cannot be found by name.
        if (!row.contains(indexKey)) continue;
        const auto [entry, isNew] = table.indexTable.emplace(TextOf(row, indexKey), i);
        // Two rows of one name would make a lookup ambiguous, so the whole table is refused.
        if (!isNew) throw TableError(fmt::format("the table has two rows \"{}\"", entry->first));
    }
    return table;
}

// The reference stays good while other tables come and go, since a map does not move its entries.
const XmlDataBase::JsonTable& XmlDataBase::Require(const std::string& tableKey) const {
    const auto table = xmlTable_.find(tableKey);
    if (table == xmlTable_.end()) throw TableError(fmt::format("there is no table \"{}\"", tableKey));
    return table->second;
}

}  // namespace vintrel
