#pragma once

#include <string>
#include <vector>

#include "vintrel/tables/xml_data_base.h"

namespace vintrel {

/// Brings packaged tables into the `XmlDataBase` for as long as its object lives. A table that is
/// missing or cannot be read is a ContentError.
class VintrelXMLLoader final : public engine::Component {
public:
    struct XMLData {
        /// The table stays when the loader goes.
        bool keepOnSceneChange = false;
        std::string tableKey;
        std::string indexKey;
        /// Names of resources; the serialized form is preferred.
        std::string xmlData;
        std::string serializeData;
    };

    void Load(const engine::Data& data) override;

private:
    void Awake() override;
    void OnDestroy() override;
    void LoadTable(const XMLData& entry) const;

    std::vector<XMLData> xmlDatas_;
    engine::Handle<XmlDataBase> tables_;
};

}  // namespace vintrel
