/*
 * Turns scene and prefab files into objects with the help of ReadBlueprint and BuildObjects.
 * ReadIndex has to run first, since Load and LayerIndex look things up in the lists it fills.
 * LoadAsync only notes an index, which LoadPending later hands to Load.
 */
#include "engine/scene/scenes.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/data.h"
#include "engine/core/errors.h"
#include "engine/engine.h"
#include "engine/scene/blueprint.h"
#include "engine/scene/builder.h"
#include "engine/scene/world.h"
#include "engine/storage/resources.h"

namespace engine {
namespace {

constexpr const char* kIndexFile = "scenes/index.json";

std::vector<std::string> Texts(const Data& list) {
    std::vector<std::string> texts;
    for (const Data& item : list.Items()) texts.push_back(item.Text());
    return texts;
}

}  // namespace

Scenes::Scenes(Engine& engine) : engine_(engine) {}

Scenes::~Scenes() = default;

void Scenes::ReadIndex() {
    const auto json = engine_.GetResources().ReadJson(kIndexFile);
    const Data index(json, fmt::format("{}: top", kIndexFile));
    files_ = Texts(index["scenes"]);
    layers_ = Texts(index["layers"]);
    // Exactly one is needed because LayerIndex measures from it.
    if (std::ranges::count(layers_, "Default") != 1) index["layers"].Fail("one layer must be \"Default\"");
}

void Scenes::Load(int index) {
    if (index < 0 || index >= std::ssize(files_)) {
        throw ContentError(fmt::format("{}: there is no scene {}", kIndexFile, index));
    }
    // Read before the world is cleared, so that a file that fails to read leaves the present scene
    // standing.
    const Blueprint scene = ReadBlueprint(engine_.GetResources(), files_[static_cast<std::size_t>(index)]);
    engine_.GetWorld().Clear(true);
    // Set before building, so that code run by the build already sees the new index.
    current_ = index;
    BuildObjects(engine_, scene.children, nullptr);
}

void Scenes::LoadPending() {
    // Emptied before loading, so that a request made during the load is kept for the next call.
    if (const auto index = std::exchange(pending_, std::nullopt)) Load(*index);
}

Object& Scenes::Instantiate(std::string_view file, Object* parent) {
    auto known = prefabs_.find(file);
    // A prefab's file is read only on first use; later calls build from the stored blueprint.
    if (known == prefabs_.end()) {
        auto blueprint = std::make_unique<Blueprint>(ReadBlueprint(engine_.GetResources(), file));
        known = prefabs_.emplace(file, std::move(blueprint)).first;
    }
    return *BuildObjects(engine_, {known->second.get(), 1}, parent).front();
}

int Scenes::LayerIndex(std::string_view name) const {
    const auto layer = std::ranges::find(layers_, name);
    if (layer == layers_.end()) throw ContentError(fmt::format("{} has no layer \"{}\"", kIndexFile, name));
    // With the layers Back, Default and Front, the results are -1, 0 and 1.
    return static_cast<int>(layer - std::ranges::find(layers_, "Default"));
}

}  // namespace engine
