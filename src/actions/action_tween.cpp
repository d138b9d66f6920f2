#include "actions/action_tween.h"

namespace actions {

void ActionTween::startWithTarget(const Target& on) {
    ActionInterval::startWithTarget(on);
    // A real tween may count far beyond what an integer holds.
    if (integer_) next_ = static_cast<std::int64_t>(from_);
}

void ActionTween::update(float progress) {
    // Measured from the end, so that the last value is exactly the one asked for.
    const double value = to_ - (to_ - from_) * static_cast<double>(1 - progress);
    if (!integer_) {
        notify(value);
        return;
    }

    const auto reached = static_cast<std::int64_t>(value);
    const int direction = from_ <= to_ ? 1 : -1;
    for (; direction > 0 ? next_ <= reached : next_ >= reached; next_ += direction)
        notify(static_cast<double>(next_));
}

void ActionTween::notify(double value) const {
    if (receiver_) {
        receiver_->SendMessage(method_,
                               parameter_.has_value() ? std::any(Delivery{value, parameter_}) : value);
    } else if (!tweenWithoutParam.Empty()) {
        tweenWithoutParam(value);
    } else {
        tweenWithParam(value, parameter_);
    }
}

}  // namespace actions
