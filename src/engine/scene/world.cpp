/*
 * Holds the scene's objects and destroys them in stages. Destroy queues a handle, DestroyImmediate
 * retires and unlinks a whole subtree, and FreeDestroyed releases the memory. Between the last two
 * steps a destroyed object is expired but still readable, so code that is still running inside it
 * can return.
 */
#include "engine/scene/world.h"

#include "engine/engine.h"
#include "engine/scene/lifecycle.h"

namespace engine {

World::World(Engine& engine) : engine_(engine), top_(engine, "") {}

World::~World() = default;

Object& World::Create(std::string name, Object* parent) {
    auto created = std::make_unique<Object>(engine_, std::move(name));
    Object& object = *created;
    // Roots hang below the nameless top node, so their parent_ is never null while they live.
    object.parent_ = parent ? parent : &top_;
    object.parent_->children_.push_back(&object);
    object.activeInHierarchy_ = object.parent_->activeInHierarchy_;
    objects_.emplace(&object, std::move(created));
    return object;
}

void World::Destroy(Object& object) {
    // Held as a handle, so an object queued twice or destroyed sooner is passed over.
    doomed_.emplace_back(object);
}

void World::DestroyImmediate(Object& object) {
    if (!object.IsAlive()) return;
    engine_.GetLifecycle().Retire(object);
    // One of its own components may have destroyed it meanwhile.
    if (!object.IsAlive()) return;

    object.MarkChanged();
    std::erase(object.parent_->children_, &object);
    object.parent_ = nullptr;
    // Ownership moves to destroyed_ instead of ending here, because ForEach still reads the
    // children of each visited object.
    object.ForEach([this](Object& gone) {
        gone.Expire();
        gone.activeInHierarchy_ = false;
        destroyed_.push_back(std::move(objects_.extract(&gone).mapped()));
    });
}

void World::KeepAcrossLoads(Object& object) {
    // Clear looks for the mark on roots only, so the object has to become one.
    if (object.Parent()) object.SetParent(nullptr);
    object.kept_ = true;
}

void World::ForEach(const std::function<void(Object&)>& visit) {
    top_.ForEach([&](Object& object) {
        if (&object != &top_) visit(object);
    });
}

void World::Clear(bool spareKept) {
    // Newest first, so that an object outlives those that were made knowing it.
    const std::vector<Object*> roots(Roots().rbegin(), Roots().rend());
    // Walks a copy, as each destruction shortens the real list. A root that fell with an earlier
    // one is skipped by DestroyImmediate.
    for (Object* root : roots) {
        if (!(spareKept && root->kept_)) DestroyImmediate(*root);
    }
}

void World::DestroyDoomed() {
    // Repeats because retiring objects can queue more.
    while (!doomed_.empty()) {
        for (const auto& object : std::exchange(doomed_, {})) {
            if (object) DestroyImmediate(*object);
        }
    }
}

void World::FreeDestroyed() {
    // Moved out first, because a component's destructor may destroy more.
    while (!destroyed_.empty()) {
        for (auto& object : std::exchange(destroyed_, {})) object.reset();
    }
}

}  // namespace engine
