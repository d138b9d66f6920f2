/*
 * Gives requests a common way out and holds the texts of their pop-ups. `httpRequest` creates a
 * `DataPack`, sends through it and turns the reader's verdict into the pack's result, while longer
 * requests take a pack from `NewPack` and drive it themselves.
 */
#include "vintrel/gamble/gamble_requests.h"

#include <nlohmann/json.hpp>

#include "engine/core/data.h"
#include "engine/engine.h"
#include "engine/scene/world.h"
#include "engine/storage/resources.h"
#include "vintrel/gamble/data_pack.h"
#include "vintrel/vintrel.h"

namespace vintrel {

GambleRequests::GambleRequests(Vintrel& client) : client_(client) {
    constexpr char kResource[] = "GambleMessage.json";
    const nlohmann::json texts = client.GetEngine().GetResources().ReadJson(kResource);
    for (const auto& [key, languages] : engine::Data(texts, kResource)["Message"].Entries()) {
        for (const auto& [language, text] : languages.Entries()) {
            // The resource may spell a line break as a backslash followed by "n"; the pair becomes
            // a real one here.
            textData_[{key, language}] = Replaced(text.Text(), "\\n", "\n");
        }
    }
}

void GambleRequests::httpRequest(AnswerTarget target, nlohmann::json request, PayloadReader read) {
    // No pack is made in this case, and `read` never runs.
    if (!target.listener) return client_.SendAndForget(std::move(request));
    DataPack& pack = NewPack(std::move(target));
    pack.Send(std::move(request), [&pack, read = std::move(read)](const Table& payload) {
        // The reader runs before the result is delivered, so the listener already finds the state
        // it stored.
        pack.callback(!read || read(payload));
    });
}

void GambleRequests::httpRequest(AnswerTarget target, const char* action, PayloadReader read) {
    httpRequest(std::move(target), client_.NewRequest(action), std::move(read));
}

DataPack& GambleRequests::NewPack(AnswerTarget target) {
    return GetEngine().GetWorld().Create("_DataPack", &GetObject()).Add<DataPack>(*this, std::move(target));
}

std::string GambleRequests::getMessage(const std::string& index) const {
    // Any language setting other than `EN_US` looks up the `ZH_TW` text.
    const auto text =
        textData_.find({index, client_.LanguageSetting() == Language::EN_US ? "EN_US" : "ZH_TW"});
    return text == textData_.end() ? index : text->second;
}

}  // namespace vintrel
