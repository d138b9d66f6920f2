#include "game/flow/owed_copy_boxes.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/storage/settings.h"
#include "protocol/json_text.h"

namespace game {
namespace {

/// The text of `key` in a box of the list, or none.
std::string TextOf(const nlohmann::json& box, const char* key) {
    const auto found = box.find(key);
    return found != box.end() && found->is_string() ? found->get<std::string>() : "";
}

/// The boxes of the list alone. A list that cannot be read holds none, and a box in it that names no
/// copy, which could never be answered, is none.
std::vector<OwedCopyBox> Listed(const engine::Settings& settings, const OwedBoxKeys& keys) {
    const nlohmann::json list = protocol::ParseJson(settings.GetString(keys.list));
    std::vector<OwedCopyBox> owed;
    if (!list.is_array()) return owed;
    for (const nlohmann::json& each : list) {
        if (!each.is_object()) continue;
        OwedCopyBox box{.box = TextOf(each, "box"), .copy = TextOf(each, "copy")};
        if (!box.box.empty() && !box.copy.empty()) owed.push_back(std::move(box));
    }
    return owed;
}

void WriteList(engine::Settings& settings, const OwedBoxKeys& keys, const std::vector<OwedCopyBox>& owed) {
    if (owed.empty()) {
        settings.DeleteKey(keys.list);
        return;
    }
    nlohmann::json list = nlohmann::json::array();
    for (const OwedCopyBox& each : owed) list.push_back({{"box", each.box}, {"copy", each.copy}});
    settings.SetString(keys.list, protocol::WriteJson(list));
}

}  // namespace

std::vector<OwedCopyBox> OwedCopyBoxes(const engine::Settings& settings, const OwedBoxKeys& keys) {
    std::vector<OwedCopyBox> owed;
    // The single setting was written before any list, so its copy was kept first.
    if (const std::string single = settings.GetString(keys.single); !single.empty())
        owed.push_back({.box = single, .copy = ""});
    std::ranges::move(Listed(settings, keys), std::back_inserter(owed));
    return owed;
}

void OweCopyBox(engine::Settings& settings, const OwedBoxKeys& keys, const OwedCopyBox& owed) {
    std::vector<OwedCopyBox> list = Listed(settings, keys);
    // A copy found kept already is the one that an earlier start kept, whose box may still be owed.
    if (std::ranges::any_of(list, [&owed](const OwedCopyBox& each) { return each.copy == owed.copy; }))
        return;
    list.push_back(owed);
    WriteList(settings, keys, list);
}

void CopyBoxAnswered(engine::Settings& settings, const OwedBoxKeys& keys, const OwedCopyBox& answered) {
    // Only a box of the single form names no file.
    if (answered.copy.empty()) {
        settings.DeleteKey(keys.single);
        return;
    }
    std::vector<OwedCopyBox> list = Listed(settings, keys);
    if (const auto found = std::ranges::find(list, answered); found != list.end()) list.erase(found);
    WriteList(settings, keys, list);
}

}  // namespace game
