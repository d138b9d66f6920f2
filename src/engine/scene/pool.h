#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"

namespace engine {

class Engine;
class Object;

/// Reuses objects made from "scenes/prefabs/<name>.json". Reached through Engine::GetPool.
class Pool {
public:
    Pool(Engine& engine, std::string name) : engine_(engine), name_(std::move(name)) {}

    /// Makes sure that at least `count` of a prefab exist, so that no later frame has to build them.
    void Preload(std::string_view prefab, int count);

    /// An active object at the origin of `parent`, whose components get OnSpawned.
    /// Apart from its transform it is as it was when it was returned.
    Object& Spawn(std::string_view prefab, Object& parent);

    /// Hides the object and takes it from its parent. Returning one twice does no harm.
    void Despawn(Object& object);

    /// How many of a prefab exist, and how many of them are handed out.
    int Count(std::string_view prefab) const;
    int SpawnedCount(std::string_view prefab) const;

private:
    struct Member {
        std::string prefab;
        Handle<Object> object;
        bool spawned = false;
    };

    Object& Shelf();
    Member& Make(std::string_view prefab);

    Engine& engine_;
    std::string name_;
    Handle<Object> shelf_;
    std::vector<Member> members_;
};

}  // namespace engine
