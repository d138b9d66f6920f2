#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/scene/object.h"

namespace engine {

/// Owns every scene object.
class World {
public:
    explicit World(Engine& engine);
    ~World();

    /// An empty object under `parent`, or a root when that is null.
    Object& Create(std::string name, Object* parent = nullptr);
    /// At the end of the frame.
    void Destroy(Object& object);
    void DestroyImmediate(Object& object);
    /// Makes the object a root that survives scene loads.
    void KeepAcrossLoads(Object& object);

    const std::vector<Object*>& Roots() const { return top_.Children(); }
    /// The object at a path that starts among the roots.
    Object* Find(std::string_view path) { return top_.Find(path); }
    void ForEach(const std::function<void(Object&)>& visit);
    std::size_t ObjectCount() const { return objects_.size(); }

    /// Grows whenever anything that can be seen changes; a frame with the same one is not drawn.
    std::uint64_t Revision() const { return revision_; }
    void MarkChanged() { ++revision_; }

    /// Destroys all roots, or all but the kept ones.
    void Clear(bool spareKept);
    /// Carries out the deferred destructions.
    void DestroyDoomed();
    /// Gives back the memory of what was destroyed; only when no component is being called.
    void FreeDestroyed();

private:
    friend class Engine;
    friend class Object;

    Engine& engine_;
    Object top_;
    std::unordered_map<const Object*, std::unique_ptr<Object>> objects_;
    std::vector<Handle<Object>> doomed_;
    std::vector<std::unique_ptr<Object>> destroyed_;
    std::uint64_t revision_ = 0;
};

}  // namespace engine
