/*
 * Steps coroutines on behalf of their owners, at most once per frame number in Update. An empty
 * owner marks an entry as finished, and Sweep removes it later, because the list may be in use by
 * a running step.
 */
#include "engine/scene/routines.h"

#include "engine/core/frame_time.h"
#include "engine/scene/component.h"
#include "engine/scene/lifecycle.h"

namespace engine {

void Routines::Start(Component& owner, Routine routine) {
    running_.push_back({owner, std::move(routine)});
    // The first step runs at once. A list keeps references valid if that step starts another
    // routine.
    Step(running_.back());
}

void Routines::StopAll(const Component& owner) {
    for (Running& running : running_) {
        if (running.owner.Get() == &owner) running.owner = nullptr;
    }
}

void Routines::Update() {
    for (Running& running : running_) {
        if (running.steppedIn != time_.frame) Step(running);
    }
}

void Routines::Sweep() {
    running_.remove_if([](const Running& running) { return !running.owner; });
}

void Routines::Step(Running& running) {
    if (!running.owner) return;
    running.steppedIn = time_.frame;
    // Stays true if the step never returns a result, which ends the routine.
    bool ended = true;
    lifecycle_.Guard(*running.owner, [&] { ended = running.routine.Step(time_); });
    if (ended) running.owner = nullptr;
}

}  // namespace engine
