#pragma once

#include <functional>
#include <set>
#include <string>

#include "engine/engine.h"
#include "engine/scene/object.h"

// What a player sees of a part that something else is drawn over.
namespace drive {

using Picks = std::function<bool(const engine::Object&)>;

/// Each visible part that `part` picks and that a visible part that `cover` picks is drawn over, as
/// "PART under COVER". The soft shadows at the edges of sprites may overlap.
std::set<std::string> Covered(engine::Engine& engine, const Picks& part, const Picks& cover);

/// A card's body or one of its faces.
bool IsCard(const engine::Object& object);

/// The object or one of those above it has a path that ends in "/" + `path`.
bool IsUnder(const engine::Object& object, std::string_view path);

}  // namespace drive
