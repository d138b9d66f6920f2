/*
 * Gives a group of texts one common size. When the world's revision has changed, a late update
 * gathers the texts anew, takes the smallest fitted size among the shown ones and sets it as the
 * limit of all. Fitted sizes disregard that limit, so the common size can rise as well as fall.
 */
#include "engine/graphics/text_row.h"

#include <algorithm>

#include "engine/core/data.h"
#include "engine/graphics/text_mesh.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr std::string_view kEachChild = "*";

}  // namespace

void TextRow::Load(const Data& data) {
    data.AllowKeys({"texts"});
    for (const Data& path : data["texts"].Items()) paths_.push_back(path.Text());
    if (paths_.empty()) data.Fail("names no texts");
}

void TextRow::Awake() {
    for (const std::string& path : paths_) {
        if (path.find(kEachChild) == std::string::npos) GetObject().Require<TextMesh>(path);
    }
}

void TextRow::Collect(Object& from, std::string_view path) {
    const auto star = path.find(kEachChild);
    if (star == std::string_view::npos) {
        if (const Object* found = from.Find(path)) {
            if (auto* text = found->Get<TextMesh>()) texts_.push_back(text);
        }
        return;
    }
    Object* parent = from.Find(path.substr(0, star == 0 ? 0 : star - 1));
    // Skips the star and the slash after it. The minimum keeps `substr` within the path when it
    // ends in the star.
    const std::string_view rest = path.substr(std::min(path.size(), star + kEachChild.size() + 1));
    if (parent == nullptr) return;
    for (Object* child : parent->Children()) Collect(*child, rest);
}

void TextRow::LateUpdate() {
    // Changing a shown text, its style, or which objects are shown changes the world's revision:
    // a text moved into a list while hidden counts only once it shows.
    if (seen_ == GetEngine().GetWorld().Revision()) return;

    texts_.clear();
    for (const std::string& path : paths_) Collect(GetObject(), path);

    float size = 0;
    for (const TextMesh* text : texts_) {
        // Hidden and empty texts count as 0 and are left out: 30, 0 and 24 give 24. If none
        // counts, the limit becomes 0, which lifts it.
        const float fitted = text->GetObject().ActiveInHierarchy() ? text->FittedSize() : 0;
        if (fitted > 0) size = size > 0 ? std::min(size, fitted) : fitted;
    }
    for (TextMesh* text : texts_) text->LimitSize(size);
    seen_ = GetEngine().GetWorld().Revision();
}

}  // namespace engine
