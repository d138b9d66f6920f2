#pragma once

#include <memory>

#include "engine/core/handle.h"
#include "engine/scene/object.h"

namespace actions {

/// A scene object, which reads as absent once it is destroyed.
using Target = engine::Handle<engine::Object>;

/// Something that is started on a scene object and then advanced once per frame until it is done.
/// Actions are shared between the runner, composites and callers, and can be started again.
class Action {
public:
    Action() = default;
    Action(const Action&) = delete;
    Action& operator=(const Action&) = delete;
    virtual ~Action() = default;

    virtual bool isDone() const { return true; }
    virtual void startWithTarget(const Target& on) { target = on; }
    virtual void stop() { target = nullptr; }
    virtual void step(float /*seconds*/) {}
    /// Applies a progress: 0 at the start and 1 at the end, though an ease may overshoot both.
    virtual void update(float /*progress*/) {}

    /// The object it runs on, and whose destruction ends it.
    Target target;
    int tag = 0;
    /// Runs on real time. Only the runner reads it, so it means nothing inside a composite.
    bool ignoreTimeScale = false;
};

/// An action whose length is known, so that composites can hold it.
class FiniteTimeAction : public Action {
public:
    float duration = 0;
};

/// An action that spreads its progress over its duration. Its first step applies progress 0.
class ActionInterval : public FiniteTimeAction {
public:
    explicit ActionInterval(float seconds) { initWithDuration(seconds); }

    /// A duration of exactly 0 becomes the float epsilon, so that composites can divide by it.
    void initWithDuration(float seconds);
    float getElapsed() const { return elapsed_; }

    bool isDone() const override { return elapsed_ >= duration; }
    void startWithTarget(const Target& on) override;
    void step(float seconds) override;

private:
    float elapsed_ = 0;
    bool firstTick_ = true;
};

/// An action that has its whole effect in one update.
class ActionInstant : public FiniteTimeAction {
public:
    void step(float /*seconds*/) override { update(1); }
};

using ActionPtr = std::shared_ptr<Action>;
using FinitePtr = std::shared_ptr<FiniteTimeAction>;
using IntervalPtr = std::shared_ptr<ActionInterval>;

/// Gives the class `T` a static Create for each of its constructors.
template <class T>
struct Creatable {
    template <class... Arguments>
    static std::shared_ptr<T> Create(Arguments&&... arguments) {
        return std::make_shared<T>(std::forward<Arguments>(arguments)...);
    }
};

}  // namespace actions
