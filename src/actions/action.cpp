/*
 * Turns frame times into a progress for timed actions.
 */
#include "actions/action.h"

#include <algorithm>
#include <cfloat>

namespace actions {

void ActionInterval::initWithDuration(float seconds) {
    // An action of length 0 thus takes two steps: progress 0 first, then 1 once time has passed.
    duration = seconds == 0 ? FLT_EPSILON : seconds;
    elapsed_ = 0;
    firstTick_ = true;
}

void ActionInterval::startWithTarget(const Target& on) {
    Action::startWithTarget(on);
    elapsed_ = 0;
    firstTick_ = true;
}

void ActionInterval::step(float seconds) {
    elapsed_ = std::exchange(firstTick_, false) ? 0 : elapsed_ + seconds;
    update(duration <= 0 ? 1 : std::clamp(elapsed_ / duration, 0.0F, 1.0F));
}

}  // namespace actions
