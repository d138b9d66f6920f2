#pragma once

#include <functional>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/log.h"

namespace engine {

class Component;
class Object;

/// Makes every call from the engine into components, in order, and logs what they throw.
class Lifecycle {
public:
    explicit Lifecycle(Log& log) : log_(log) {}

    /// Calls Awake on all of them, then OnEnable on the active ones. A ContentError passes through.
    void Wake(std::vector<Handle<Component>> components);
    /// Calls OnEnable or OnDisable if the component's state has changed.
    void Refresh(Component& component);
    /// Calls OnDisable and OnDestroy throughout a tree, then marks its components destroyed.
    void Retire(Object& root);
    void NotifySpawned(Object& root);

    void Update();
    void LateUpdate();

    void NotifyFocus(Object& root, bool focused);
    void NotifyPause(Object& root, bool paused);
    void NotifyQuit(Object& root);

    /// Runs code on behalf of a component; false when it threw.
    bool Guard(const Component& component, const std::function<void()>& call);

private:
    void StartNewComponents();
    void Broadcast(Object& root, const std::function<void(Component&)>& call);

    Log& log_;
    std::vector<Handle<Component>> starting_;
    std::vector<Handle<Component>> updating_;
};

}  // namespace engine
