/*
 * Moves components through waking, enabling, starting, updating and destruction. Wake and Refresh
 * set a component's state, and Refresh queues a newly running one in starting_. StartNewComponents
 * moves that queue into updating_, which Update and LateUpdate walk. Callbacks may create or
 * destroy objects, so the lists hold handles that are tested again before use, and new arrivals
 * wait in starting_ instead of growing the list being walked.
 */
#include "engine/scene/lifecycle.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/errors.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

/// A snapshot, because the calls that follow may add and destroy objects.
std::vector<Handle<Component>> ComponentsBelow(Object& root) {
    std::vector<Handle<Component>> components;
    root.ForEach([&](Object& object) {
        for (const auto& component : object.Components()) components.emplace_back(*component);
    });
    return components;
}

}  // namespace

// Catches std::exception and what derives from it; anything else thrown passes through to the
// caller.
bool Lifecycle::Guard(const Component& component, const std::function<void()>& call) {
    try {
        call();
        return true;
    } catch (const std::exception& error) {
        log_.Write({LogType::Exception, error.what(),
                    fmt::format("{} on \"{}\"", component.TypeName(), component.GetObject().Path())});
        return false;
    }
}

void Lifecycle::Wake(std::vector<Handle<Component>> components) {
    // Reads order_ through the handles untested, so they must all be alive on entry. Equal orders
    // keep the order in which they were passed.
    std::ranges::stable_sort(components, {}, [](const auto& component) { return component->order_; });
    for (const auto& component : components) {
        if (!component) continue;
        // Guard would log a ContentError and carry on, so it is carried out of the guarded call
        // and rethrown below. Components later in the list then stay unwoken.
        std::exception_ptr badContent;
        Guard(*component, [&] {
            try {
                component->Awake();
            } catch (const ContentError&) {
                badContent = std::current_exception();
            }
        });
        if (badContent) std::rethrow_exception(badContent);
        // Set even if Awake threw some other exception. Until then Refresh sees the component as
        // not running, so enabling it inside its own Awake does not call OnEnable early.
        if (component) component->awake_ = true;
    }
    // A second pass, so that no OnEnable of this batch runs before the last Awake.
    for (const auto& component : components) {
        if (component) Refresh(*component);
    }
}

void Lifecycle::Refresh(Component& component) {
    const bool running = component.awake_ && component.enabled_ && component.object_->ActiveInHierarchy();
    if (running == component.running_) return;
    // Stored before the callback, so a nested Refresh compares against the new state and does not
    // repeat the call.
    component.running_ = running;
    if (running && !component.started_) starting_.emplace_back(component);
    Guard(component, [&] { running ? component.OnEnable() : component.OnDisable(); });
}

void Lifecycle::Retire(Object& root) {
    Broadcast(root, [this](Component& component) {
        // With awake_ cleared, Refresh sees the component as stopped and calls OnDisable if it was
        // running. That call has its own Guard, so OnDestroy follows even if OnDisable throws.
        component.awake_ = false;
        Refresh(component);
        component.OnDestroy();
    });
    // Covers components that were never awake as well, which Broadcast skips.
    for (const auto& component : ComponentsBelow(root)) {
        if (component) component->Expire();
    }
}

void Lifecycle::StartNewComponents() {
    // A Start may enable further components, which land in the emptied starting_ and get their
    // turn in another round.
    while (!starting_.empty()) {
        auto batch = std::exchange(starting_, {});
        std::erase_if(batch, [](const auto& component) { return !component; });
        // Handles in updating_ may have died since the last cleanup, so a dead one sorts as 0
        // instead of being read.
        const auto order = [](const auto& component) { return component ? component->order_ : 0; };
        std::ranges::stable_sort(batch, {}, order);
        for (const auto& component : batch) {
            // Toggling a component before its start can queue it twice, and started_ drops the
            // second entry. One that was disabled meanwhile is dropped too, and Refresh queues it
            // again when it next runs.
            if (!component || !component->running_ || component->started_) continue;
            component->started_ = true;
            updating_.push_back(component);
            Guard(*component, [&] { component->Start(); });
        }
        std::ranges::stable_sort(updating_, {}, order);
    }
}

void Lifecycle::Update() {
    StartNewComponents();
    for (const auto& handle : updating_) {
        Component* component = handle.Get();
        if (component && component->running_ && component->updates_) {
            Guard(*component, [&] { component->Update(); });
        }
    }
}

void Lifecycle::LateUpdate() {
    // What was shown during this frame gets its late update before it is first drawn.
    StartNewComponents();
    for (const auto& handle : updating_) {
        Component* component = handle.Get();
        if (component && component->running_ && component->lateUpdates_) {
            Guard(*component, [&] { component->LateUpdate(); });
        }
    }
    // A component leaves once both default updates have cleared their flags. A disabled one with a
    // flag still set stays, because Refresh does not queue a started component again.
    std::erase_if(updating_, [](const auto& component) {
        return !component || !(component->updates_ || component->lateUpdates_);
    });
}

void Lifecycle::Broadcast(Object& root, const std::function<void(Component&)>& call) {
    for (const auto& handle : ComponentsBelow(root)) {
        Component* component = handle.Get();
        if (component && component->awake_) Guard(*component, [&] { call(*component); });
    }
}

void Lifecycle::NotifySpawned(Object& root) {
    Broadcast(root, [](Component& component) { component.OnSpawned(); });
}

void Lifecycle::NotifyFocus(Object& root, bool focused) {
    Broadcast(root, [focused](Component& component) { component.OnFocus(focused); });
}

void Lifecycle::NotifyPause(Object& root, bool paused) {
    Broadcast(root, [paused](Component& component) { component.OnPause(paused); });
}

void Lifecycle::NotifyQuit(Object& root) {
    Broadcast(root, [](Component& component) { component.OnQuit(); });
}

}  // namespace engine
