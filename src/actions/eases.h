#pragma once

#include "actions/action.h"
#include "actions/curves.h"

namespace actions {

/// Runs on its own clock for as long as its inner action lasted when the ease was made, and hands
/// that action a reshaped progress. By itself it leaves the progress as it is.
class ActionEase : public ActionInterval {
public:
    explicit ActionEase(IntervalPtr action) : ActionInterval(0) { initWithAction(std::move(action)); }
    static auto Create(IntervalPtr action) { return std::make_shared<ActionEase>(std::move(action)); }

    void initWithAction(IntervalPtr action);
    virtual IntervalPtr getInnerAction() const { return inner_; }

    void startWithTarget(const Target& on) override;
    void stop() override;
    void update(float progress) override { inner_->update(progress); }

private:
    IntervalPtr inner_;
};

/// The base of the power curves.
class EaseRateAction : public ActionEase {
public:
    EaseRateAction(IntervalPtr action, float rate) : ActionEase(std::move(action)), rate_(rate) {}
    static auto Create(IntervalPtr action, float rate) {
        return std::make_shared<EaseRateAction>(std::move(action), rate);
    }

    void initWithAction(IntervalPtr action, float rate);
    float getRate() const { return rate_; }
    void setRate(float rate) { rate_ = rate; }

protected:
    float Shape(float (*curve)(float, float), float progress) const { return curve(progress, rate_); }

private:
    float rate_;
};

/// The base of the springs.
class EaseElastic : public ActionEase {
public:
    static constexpr float kDefaultPeriod = 0.3F;

    explicit EaseElastic(IntervalPtr action, float period = kDefaultPeriod)
        : ActionEase(std::move(action)), period_(period) {}
    static auto Create(IntervalPtr action, float period = kDefaultPeriod) {
        return std::make_shared<EaseElastic>(std::move(action), period);
    }

    void initWithAction(IntervalPtr action, float period);
    float getPeriod() const { return period_; }
    void setPeriod(float period) { period_ = period; }

protected:
    /// A period of 0, which the curve would divide by, is replaced for good when it is first needed.
    float Shape(float (*curve)(float, float), float progress);

private:
    float period_;
};

/// The base of the bounces.
class EaseBounce : public ActionEase {
public:
    using ActionEase::ActionEase;
    static auto Create(IntervalPtr action) { return std::make_shared<EaseBounce>(std::move(action)); }

    static float bounceTime(float t) { return curves::BounceOut(t); }
};

/// The ease of one curve; `Base` holds the curve's parameter, if it has one.
template <class Base, auto kCurve>
class CurveEase final : public Base, public Creatable<CurveEase<Base, kCurve>> {
public:
    using Base::Base;
    using Creatable<CurveEase>::Create;

    void update(float progress) override {
        if constexpr (std::is_invocable_v<decltype(kCurve), float>) {
            Base::update(kCurve(progress));
        } else {
            Base::update(Base::Shape(kCurve, progress));
        }
    }
};

using EaseIn = CurveEase<EaseRateAction, curves::PowerIn>;
using EaseOut = CurveEase<EaseRateAction, curves::PowerOut>;
using EaseInOut = CurveEase<EaseRateAction, curves::PowerInOut>;
using EaseExponentialIn = CurveEase<ActionEase, curves::ExponentialIn>;
using EaseExponentialOut = CurveEase<ActionEase, curves::ExponentialOut>;
using EaseExponentialInOut = CurveEase<ActionEase, curves::ExponentialInOut>;
using EaseSineIn = CurveEase<ActionEase, curves::SineIn>;
using EaseSineOut = CurveEase<ActionEase, curves::SineOut>;
using EaseSineInOut = CurveEase<ActionEase, curves::SineInOut>;
using EaseElasticIn = CurveEase<EaseElastic, curves::ElasticIn>;
using EaseElasticOut = CurveEase<EaseElastic, curves::ElasticOut>;
using EaseElasticInOut = CurveEase<EaseElastic, curves::ElasticInOut>;
using EaseBounceIn = CurveEase<EaseBounce, curves::BounceIn>;
using EaseBounceOut = CurveEase<EaseBounce, curves::BounceOut>;
using EaseBounceInOut = CurveEase<EaseBounce, curves::BounceInOut>;
using EaseBackIn = CurveEase<ActionEase, curves::BackIn>;
using EaseBackOut = CurveEase<ActionEase, curves::BackOut>;
using EaseBackInOut = CurveEase<ActionEase, curves::BackInOut>;

/// Runs an action's clock `speed` times as fast. It has no duration, so no composite can hold it.
class Speed final : public Action, public Creatable<Speed> {
public:
    Speed(IntervalPtr action, float factor) : speed(factor), inner_(std::move(action)) {}

    bool isDone() const override { return inner_->isDone(); }
    void startWithTarget(const Target& on) override;
    void stop() override;
    void step(float seconds) override { inner_->step(speed * seconds); }

    float speed;

private:
    IntervalPtr inner_;
};

}  // namespace actions
