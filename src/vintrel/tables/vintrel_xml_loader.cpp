/*
 * Loads the tables that a component's data lists and takes them away again when the component
 * goes. `Load` only notes the entries, `Awake` finds the database and fills it, and `OnDestroy`
 * removes the tables that are not marked to stay. A `TableError` from the database is turned into
 * a `ContentError` that names the resource.
 */
#include "vintrel/tables/vintrel_xml_loader.h"

#include "engine/core/data.h"
#include "engine/core/errors.h"
#include "engine/engine.h"
#include "engine/storage/resources.h"

namespace vintrel {

void VintrelXMLLoader::Load(const engine::Data& data) {
    data.AllowKeys({"xmlDatas"});
    for (const engine::Data& entry : data["xmlDatas"].Items()) {
        entry.AllowKeys({"keepOnSceneChange", "tableKey", "indexKey", "xmlData", "serializeData"});
        // Optional keys become "", which the rest of the class reads as not given.
        const auto text = [&](std::string_view key) { return entry.Find(key) ? entry[key].Text() : ""; };
        const auto keep = entry.Find("keepOnSceneChange");
        xmlDatas_.push_back({keep && keep->Bool(), entry["tableKey"].Text(), text("indexKey"),
                             text("xmlData"), text("serializeData")});
    }
}

// The handle must be set before the first `LoadTable`, which uses it unchecked. An entry that
// throws ends the loop, and the tables loaded before it stay in the database.
void VintrelXMLLoader::Awake() {
    tables_ = XmlDataBase::DB(GetEngine());
    for (const XMLData& entry : xmlDatas_) LoadTable(entry);
}

void VintrelXMLLoader::OnDestroy() {
    for (const XMLData& entry : xmlDatas_) {
        // Removal goes by key alone. The handle is tested because only `Awake` sets it.
        if (tables_ && !entry.keepOnSceneChange) tables_->RemoveData(entry.tableKey);
    }
}

void VintrelXMLLoader::LoadTable(const XMLData& entry) const {
    // With both names given, `xmlData` is not read at all, not even when the serialized resource
    // is missing.
    const bool serialized = !entry.serializeData.empty();
    const std::string& resource = serialized ? entry.serializeData : entry.xmlData;
    // An entry that names neither resource is skipped without an error.
    if (resource.empty()) return;
    const std::optional<std::string> bytes = GetEngine().GetResources().Read(resource);
    if (!bytes) throw engine::ContentError(resource + ": there is no such resource");
    try {
        serialized ? tables_->LoadDataWithSerialize(entry.tableKey, *bytes, entry.indexKey)
                   : tables_->LoadDataWithXML(entry.tableKey, *bytes, entry.indexKey);
    } catch (const TableError& error) {
        throw engine::ContentError(resource + ": " + error.what());
    }
}

}  // namespace vintrel
