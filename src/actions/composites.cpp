/*
 * Builds larger actions from smaller ones by translating a parent's progress into progress for its
 * children. Sequence and Repeat start a child when its turn comes and stop it when its turn is
 * over, while Spawn drives both halves together. Those three call only update on their children,
 * so a child's own elapsed time stands still there. RepeatForever steps its child instead and
 * relies on that elapsed time.
 */
#include "actions/composites.h"

#include <algorithm>

namespace actions {
namespace {

template <class Pair>
std::shared_ptr<Pair> Chain(const std::vector<FinitePtr>& list) {
    const auto count = static_cast<std::size_t>(std::ranges::find(list, nullptr) - list.begin());
    if (count == 0) return nullptr;

    // Pairs nest to the left: {a, b, c} becomes ((a, b), c). A lone element is paired with an
    // action of length 0, which leaves its timing unchanged.
    auto chain = std::make_shared<Pair>(list[0], count > 1 ? list[1] : ExtraAction::CreateExtra());
    for (std::size_t i = 2; i < count; ++i) chain = std::make_shared<Pair>(chain, list[i]);
    return chain;
}

FinitePtr Padded(const FinitePtr& action, float seconds) {
    // Both halves of a Spawn get the same progress, so the shorter one needs a delay behind it to
    // keep its pace: 1 s beside 3 s becomes 1 s and a delay of 2 s.
    if (action->duration >= seconds) return action;
    return Sequence::Create({action, DelayTime::Create(seconds - action->duration)});
}

}  // namespace

Sequence::Sequence(FinitePtr first, FinitePtr second)
    : ActionInterval(first->duration + second->duration),
      first_(std::move(first)),
      second_(std::move(second)) {}

std::shared_ptr<Sequence> Sequence::Create(const std::vector<FinitePtr>& list) {
    return Chain<Sequence>(list);
}

void Sequence::startWithTarget(const Target& on) {
    ActionInterval::startWithTarget(on);
    // The share of the progress that belongs to the first child. Lengths of 1 s and 3 s give 0.25,
    // so a progress of 0.5 puts the second child at 0.25 / 0.75, a third of its way.
    split_ = first_->duration / duration;
    last_ = Last::None;
}

void Sequence::stop() {
    if (last_ != Last::None) Child(last_).stop();
    ActionInterval::stop();
}

void Sequence::update(float progress) {
    const Last found = progress < split_ ? Last::First : Last::Second;
    FiniteTimeAction& child = Child(found);
    if (found != last_) {
        Leave(found);
        child.startWithTarget(target);
    } else if (child.isDone()) {
        // An ActionInstant counts as done from the outset, so this keeps it from firing again on
        // each update.
        return;
    }

    if (found == Last::First) {
        child.update(split_ == 0 ? 1 : progress / split_);
    } else {
        child.update(split_ == 1 ? 1 : (progress - split_) / (1 - split_));
    }
    last_ = found;
}

// The other child is brought to its near end, even one that a long frame has skipped altogether.
void Sequence::Leave(Last next) {
    if (next == Last::Second) {
        if (last_ == Last::None) first_->startWithTarget(target);
        first_->update(1);
        first_->stop();
    } else if (last_ == Last::Second) {
        second_->update(0);
        second_->stop();
    }
}

Spawn::Spawn(const FinitePtr& first, const FinitePtr& second)
    : ActionInterval(std::max(first->duration, second->duration)),
      halves_{Padded(first, second->duration), Padded(second, first->duration)} {}

std::shared_ptr<Spawn> Spawn::Create(const std::vector<FinitePtr>& list) {
    return Chain<Spawn>(list);
}

void Spawn::startWithTarget(const Target& on) {
    ActionInterval::startWithTarget(on);
    for (const FinitePtr& half : halves_) half->startWithTarget(on);
}

void Spawn::stop() {
    for (const FinitePtr& half : halves_) half->stop();
    ActionInterval::stop();
}

void Spawn::update(float progress) {
    for (const FinitePtr& half : halves_) half->update(progress);
}

Repeat::Repeat(FinitePtr action, int times)
    : ActionInterval(action->duration * static_cast<float>(std::max(times, 1))),
      inner_(std::move(action)),
      times_(std::max(times, 1)) {}

void Repeat::startWithTarget(const Target& on) {
    total_ = 0;
    ActionInterval::startWithTarget(on);
    inner_->startWithTarget(on);
}

void Repeat::stop() {
    inner_->stop();
    ActionInterval::stop();
}

void Repeat::update(float progress) {
    // A product, because a running sum of shares can end above 1 and leave the last run unfinished.
    const float runs = progress * static_cast<float>(times_);
    // A long frame may finish several runs. With 3 runs, a progress of 0.9 makes 2.7: two runs are
    // completed here and the third is brought to 0.7 below.
    while (!isDone() && runs >= static_cast<float>(total_ + 1)) {
        inner_->update(1);
        inner_->stop();
        if (++total_ < times_) inner_->startWithTarget(target);
    }
    // An instant child, being done already, is skipped here and fires only in the loop.
    if (!isDone() && !inner_->isDone()) inner_->update(runs - static_cast<float>(total_));
}

void RepeatForever::startWithTarget(const Target& on) {
    ActionInterval::startWithTarget(on);
    inner_->startWithTarget(on);
}

void RepeatForever::step(float seconds) {
    inner_->step(seconds);
    if (!inner_->isDone()) return;

    const float overshoot = inner_->getElapsed() - inner_->duration;
    inner_->startWithTarget(target);
    // Uses up the first tick, which ignores its time; without it the overshoot would be lost. A
    // child of 1 s that has reached 1.2 s starts over at 0.2 s.
    inner_->step(0);
    inner_->step(overshoot);
}

}  // namespace actions
