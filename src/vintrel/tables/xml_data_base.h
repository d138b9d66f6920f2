#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "vintrel/tables/table_forms.h"

namespace vintrel {

/// Small read-only tables by key. A load or a lookup that fails throws `TableError` and changes nothing.
class XmlDataBase final : public engine::Component {
public:
    static XmlDataBase& DB(engine::Engine& engine);

    /// Both do nothing when the key is taken. `indexKey` is the column that names each row, or "".
    void LoadDataWithXML(const std::string& tableKey, std::string_view xml, const std::string& indexKey);
    void LoadDataWithSerialize(const std::string& tableKey, std::string_view bytes,
                               const std::string& indexKey);

    bool ContainsData(const std::string& tableKey) const { return xmlTable_.contains(tableKey); }
    void RemoveData(const std::string& tableKey) { xmlTable_.erase(tableKey); }

    /// The rows, which last until the table is removed.
    const nlohmann::json& GetTable(const std::string& tableKey) const;
    /// Null when there is no such table.
    const nlohmann::json* GetRow(const std::string& tableKey, const std::string& indexValue) const;
    std::string GetValue(const std::string& tableKey, const std::string& indexValue,
                         const std::string& columnName) const;

private:
    struct JsonTable {
        std::shared_ptr<const nlohmann::json> data;
        std::map<std::string, std::size_t> indexTable;

        const nlohmann::json& Row(const std::string& indexValue) const;
    };

    static JsonTable createJsonTable(nlohmann::json rows, const std::string& indexKey);
    const JsonTable& Require(const std::string& tableKey) const;

    std::map<std::string, JsonTable> xmlTable_;
};

}  // namespace vintrel
