/*
 * Starts and stops a wrapped action along with its wrapper. The wrapper's base starts first and
 * stops last, so the inner action is started after it and stopped before it.
 */
#include "actions/eases.h"

namespace actions {

void ActionEase::initWithAction(IntervalPtr action) {
    // The duration is read first, since the move gives the pointer away.
    initWithDuration(action->duration);
    inner_ = std::move(action);
}

void ActionEase::startWithTarget(const Target& on) {
    ActionInterval::startWithTarget(on);
    inner_->startWithTarget(on);
}

void ActionEase::stop() {
    inner_->stop();
    ActionInterval::stop();
}

void EaseRateAction::initWithAction(IntervalPtr action, float rate) {
    ActionEase::initWithAction(std::move(action));
    rate_ = rate;
}

void EaseElastic::initWithAction(IntervalPtr action, float period) {
    ActionEase::initWithAction(std::move(action));
    period_ = period;
}

float EaseElastic::Shape(float (*curve)(float, float), float progress) {
    // At 0 and 1 the curves do not divide by the period, so it may stay 0. Otherwise ElasticInOut
    // gets 0.3 * 1.5 = 0.45.
    if (period_ == 0 && progress != 0 && progress != 1) {
        period_ = curve == curves::ElasticInOut ? kDefaultPeriod * 1.5F : kDefaultPeriod;
    }
    return curve(progress, period_);
}

void Speed::startWithTarget(const Target& on) {
    Action::startWithTarget(on);
    inner_->startWithTarget(on);
}

void Speed::stop() {
    inner_->stop();
    Action::stop();
}

}  // namespace actions
