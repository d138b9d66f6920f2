#pragma once

#include <array>
#include <vector>

#include "actions/action.h"

namespace actions {

/// Does nothing, and pairs up with the only element of a list.
class ExtraAction final : public FiniteTimeAction {
public:
    static auto CreateExtra() { return std::make_shared<ExtraAction>(); }
};

/// Does nothing for a while.
class DelayTime final : public ActionInterval, public Creatable<DelayTime> {
public:
    using ActionInterval::ActionInterval;
};

/// Two actions, one after the other. Each is started when it is reached.
class Sequence final : public ActionInterval {
public:
    Sequence(FinitePtr first, FinitePtr second);
    /// A chain of pairs that ends at the first null element; null when there is nothing before it.
    static std::shared_ptr<Sequence> Create(const std::vector<FinitePtr>& list);

    void startWithTarget(const Target& on) override;
    void stop() override;
    void update(float progress) override;

private:
    /// The child that was updated last.
    enum class Last { None, First, Second };

    FiniteTimeAction& Child(Last which) const { return which == Last::First ? *first_ : *second_; }
    void Leave(Last next);

    FinitePtr first_;
    FinitePtr second_;
    float split_ = 0;
    Last last_ = Last::None;
};

/// Two actions at once, for as long as the longer lasts.
class Spawn final : public ActionInterval {
public:
    Spawn(const FinitePtr& first, const FinitePtr& second);
    /// Reads its list as Sequence::Create does.
    static std::shared_ptr<Spawn> Create(const std::vector<FinitePtr>& list);

    void startWithTarget(const Target& on) override;
    void stop() override;
    void update(float progress) override;

private:
    std::array<FinitePtr, 2> halves_;
};

/// An action run a number of times, and at least once. An instant action fires once per run.
class Repeat final : public ActionInterval, public Creatable<Repeat> {
public:
    Repeat(FinitePtr action, int times);

    FinitePtr getInnerAction() const { return inner_; }
    void setInnerAction(FinitePtr action) { inner_ = std::move(action); }

    bool isDone() const override { return total_ == times_; }
    void startWithTarget(const Target& on) override;
    void stop() override;
    void update(float progress) override;

private:
    FinitePtr inner_;
    int times_;
    int total_ = 0;
};

/// An action run until it is stopped, with no time lost between runs.
/// It moves only when stepped, so inside a composite or an ease it does nothing.
class RepeatForever final : public ActionInterval, public Creatable<RepeatForever> {
public:
    explicit RepeatForever(IntervalPtr action) : ActionInterval(0), inner_(std::move(action)) {
        duration = 0;
    }

    IntervalPtr getInnerAction() const { return inner_; }
    void setInnerAction(IntervalPtr action) { inner_ = std::move(action); }

    bool isDone() const override { return false; }
    void startWithTarget(const Target& on) override;
    void step(float seconds) override;

private:
    IntervalPtr inner_;
};

}  // namespace actions
