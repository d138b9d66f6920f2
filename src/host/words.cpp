/*
 * Reads the table of texts once and looks them up by key. The language is chosen at each lookup,
 * so UseChinese() affects the next Get() but not strings already handed out.
 */
#include "host/words.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/core/data.h"
#include "engine/core/errors.h"
#include "engine/storage/resources.h"

namespace host {
namespace {

constexpr const char* kFile = "Data/HostText.json";

}  // namespace

Phrase Phrase::Read(const engine::Data& data) {
    if (data.IsText()) return {data.Text(), data.Text()};
    data.AllowKeys({"EN_US", "ZH_TW"});
    return {data["EN_US"].Text(), data["ZH_TW"].Text()};
}

Words::Words(const engine::Resources& resources) {
    const nlohmann::json table = resources.ReadJson(kFile);
    for (const auto& [key, phrase] : engine::Data(table, kFile).Entries())
        phrases_[key] = Phrase::Read(phrase);
}

std::string Words::Get(std::string_view key, std::string_view detail) const {
    const auto found = phrases_.find(key);
    if (found == phrases_.end()) throw engine::ContentError(fmt::format("{}: no text \"{}\"", kFile, key));
    // The pattern comes from data, so it is checked only here, at run time. A text without "{}"
    // ignores `detail`, and a literal brace has to be doubled.
    return fmt::format(fmt::runtime(Say(found->second)), detail);
}

}  // namespace host
