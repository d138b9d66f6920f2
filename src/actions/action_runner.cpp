/*
 * Keeps the running actions of an engine in one list on a lasting object and advances them each
 * frame. The static calls reach that list through their target's engine, which is why they need a
 * live target. An action is started before it joins the list, and it leaves through a stop call or
 * when Update finds it done or its target gone; both ways call its stop.
 */
#include "actions/action_runner.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/scene/world.h"

namespace actions {

ActionRunner& ActionRunner::Instance(engine::Engine& engine) {
    constexpr auto kName = "_ActionRunner";
    engine::World& world = engine.GetWorld();
    if (engine::Object* existing = world.Find(kName)) return existing->Require<ActionRunner>();

    engine::Object& object = world.Create(kName);
    world.KeepAcrossLoads(object);
    return object.Add<ActionRunner>();
}

std::vector<ActionPtr>& ActionRunner::ListOf(const Target& object) {
    return Instance(object->GetEngine()).actionsList_;
}

void ActionRunner::RunAction(const Target& target, const ActionPtr& action) {
    if (!target || !action) return;
    action->startWithTarget(target);
    ListOf(target).push_back(action);
}

// `object` may be the target of an action that is about to be stopped, so it is read only beforehand.
void ActionRunner::StopWhere(const Target& object, const std::function<bool(const ActionPtr&)>& matches) {
    if (!object) return;
    auto& list = ListOf(object);
    // Stable, so that the remaining actions keep the order they were started in, on which stepping
    // and GetActionByTag depend.
    const auto stopped = std::stable_partition(list.begin(), list.end(), std::not_fn(matches));
    std::for_each(stopped, list.end(), std::mem_fn(&Action::stop));
    list.erase(stopped, list.end());
}

void ActionRunner::StopAllActions(const Target& target) {
    StopWhere(target, [&](const ActionPtr& each) { return each->target == target; });
}

void ActionRunner::StopAction(const Target& target, const ActionPtr& action) {
    if (!action) return;
    // The action's own target comes first, since it leads to the list that holds the action.
    StopWhere(action->target ? action->target : target,
              [&](const ActionPtr& each) { return each == action; });
}

void ActionRunner::StopActionByTag(const Target& target, int tag) {
    StopWhere(target, [&](const ActionPtr& each) { return each->target == target && each->tag == tag; });
}

ActionPtr ActionRunner::GetActionByTag(const Target& target, int tag) {
    if (!target) return nullptr;
    for (const ActionPtr& each : ListOf(target)) {
        if (each->target == target && each->tag == tag) return each;
    }
    return nullptr;
}

int ActionRunner::NumberOfRunningActions(const Target& target) {
    if (!target) return 0;
    return static_cast<int>(std::ranges::count(ListOf(target), target, &Action::target));
}

void ActionRunner::Awake() {
    realTimeStamp_ = GetEngine().Time().realTime;
}

void ActionRunner::Update() {
    const engine::FrameTime& time = GetEngine().Time();
    // The exchange yields the old stamp while storing the new one: stamps of 10.0 and 10.5 give
    // 0.5.
    const auto realDelta = static_cast<float>(time.realTime - std::exchange(realTimeStamp_, time.realTime));

    // By position and on a copy of the pointer, since call-backs may start and stop actions.
    for (std::size_t i = 0; i < actionsList_.size();) {
        const ActionPtr action = actionsList_[i];
        if (action->target) {
            action->step(action->ignoreTimeScale ? realDelta : time.delta);
            if (!action->isDone()) {
                ++i;
                continue;
            }
        }
        action->stop();
        // Looked up again, because a step or a stop may have moved the action or already removed
        // it. After the removal `i` stays, as the next action has slid into its place.
        const auto entry = std::ranges::find(actionsList_, action);
        if (entry != actionsList_.end()) actionsList_.erase(entry);
    }
}

}  // namespace actions
