#pragma once

#include <functional>
#include <vector>

#include "actions/action.h"
#include "engine/scene/component.h"

namespace actions {

/// Steps every running action of one engine once per frame, in the order they were started.
/// An absent target or action makes each operation do nothing.
class ActionRunner final : public engine::Component {
public:
    /// The engine's runner, made on first use and kept across scene loads.
    static ActionRunner& Instance(engine::Engine& engine);

    /// Starts the action at once; its first step comes with the next pass, or with the one under way.
    static void RunAction(const Target& target, const ActionPtr& action);

    static void StopAllActions(const Target& target);
    /// Stops that very action, whatever it runs on.
    static void StopAction(const Target& target, const ActionPtr& action);
    static void StopActionByTag(const Target& target, int tag);

    /// The earliest started of those that have the tag, or null.
    static ActionPtr GetActionByTag(const Target& target, int tag);
    static int NumberOfRunningActions(const Target& target);

protected:
    void Awake() override;
    void Update() override;

private:
    /// The list of the engine that `object` belongs to.
    static std::vector<ActionPtr>& ListOf(const Target& object);
    static void StopWhere(const Target& object, const std::function<bool(const ActionPtr&)>& matches);

    std::vector<ActionPtr> actionsList_;
    double realTimeStamp_ = 0;
};

}  // namespace actions
