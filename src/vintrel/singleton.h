#pragma once

#include "engine/engine.h"
#include "engine/scene/world.h"

namespace vintrel {

/// The component on the root object of that name, which is made on first use and survives scene loads.
template <class Component, class... Arguments>
Component& Singleton(engine::Engine& engine, const char* objectName, Arguments&... arguments) {
    engine::World& world = engine.GetWorld();
    if (engine::Object* object = world.Find(objectName)) return object->Require<Component>();
    engine::Object& object = world.Create(objectName);
    world.KeepAcrossLoads(object);
    return object.Add<Component>(arguments...);
}

}  // namespace vintrel
