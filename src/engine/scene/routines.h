#pragma once

#include <cstdint>
#include <list>

#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace engine {

class Component;
class Lifecycle;

/// The running routines, each resumed once per frame in the order they were started.
class Routines {
public:
    Routines(const FrameTime& time, Lifecycle& lifecycle) : time_(time), lifecycle_(lifecycle) {}

    void Start(Component& owner, Routine routine);
    void StopAll(const Component& owner);
    void Update();
    /// Frees the ended ones and those whose owner is gone; never while one is running.
    void Sweep();

private:
    struct Running {
        Handle<Component> owner;  ///< Empty once it has ended or is stopped.
        Routine routine;
        std::uint64_t steppedIn = 0;
    };

    void Step(Running& running);

    const FrameTime& time_;
    Lifecycle& lifecycle_;
    std::list<Running> running_;
};

}  // namespace engine
