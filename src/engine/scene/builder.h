#pragma once

#include <span>
#include <vector>

namespace engine {

class Engine;
class Object;
struct Blueprint;

/// Makes all the objects and only then wakes their components, so that each can find the others.
std::vector<Object*> BuildObjects(Engine& engine, std::span<const Blueprint> blueprints, Object* parent);

}  // namespace engine
