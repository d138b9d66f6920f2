#pragma once

#include <any>
#include <concepts>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "actions/action.h"

namespace actions {

/// Call-backs that are called in the order they subscribed, and may come and go during a call.
template <class... Arguments>
class Callbacks {
public:
    /// Returns the number to unsubscribe with.
    int Subscribe(std::function<void(Arguments...)> callback) {
        members_.emplace(++last_, std::move(callback));
        return last_;
    }

    void Unsubscribe(int subscription) { members_.erase(subscription); }
    bool Empty() const { return members_.empty(); }

    void operator()(Arguments... arguments) const {
        for (const auto members = members_; const auto& [subscription, callback] : members)
            callback(arguments...);
    }

private:
    std::map<int, std::function<void(Arguments...)>> members_;
    int last_ = 0;
};

/// Counts from one number to another and hands the values to one receiver: a method called by name
/// while its object lasts, else the call-backs without a parameter, else those with one.
/// Made from whole numbers it delivers each on the way exactly once; otherwise one value per update.
class ActionTween final : public ActionInterval {
public:
    using TweenWithoutParam = std::function<void(double)>;
    using TweenWithParam = std::function<void(double, const std::any&)>;

    /// What a method receives from a tween with a parameter; from one without, the bare double.
    struct Delivery {
        double value;
        std::any parameter;
    };

    ActionTween(float seconds, double from, double to, bool isInteger)
        : ActionInterval(seconds), from_(from), to_(to), integer_(isInteger) {}

    template <class Number>
    static auto Create(float seconds, const Target& receiver, const std::string& method, std::any parameter,
                       Number from, Number to) {
        auto tween = Between(seconds, std::move(parameter), from, to);
        tween->receiver_ = receiver;
        tween->method_ = method;
        return tween;
    }

    template <class Number>
    static auto Create(float seconds, Target receiver, std::string method, Number from, Number to) {
        return Create(seconds, std::move(receiver), std::move(method), std::any(), from, to);
    }

    template <class Number>
    static auto Create(float seconds, TweenWithoutParam callback, Number from, Number to) {
        auto tween = Between(seconds, {}, from, to);
        tween->tweenWithoutParam.Subscribe(std::move(callback));
        return tween;
    }

    template <class Number>
    static auto Create(float seconds, TweenWithParam callback, std::any parameter, Number from, Number to) {
        auto tween = Between(seconds, std::move(parameter), from, to);
        tween->tweenWithParam.Subscribe(std::move(callback));
        return tween;
    }

    void startWithTarget(const Target& on) override;
    void update(float progress) override;

    Callbacks<double> tweenWithoutParam;
    Callbacks<double, const std::any&> tweenWithParam;

private:
    template <class Number>
    static std::shared_ptr<ActionTween> Between(float seconds, std::any parameter, Number from, Number to) {
        auto tween = std::make_shared<ActionTween>(seconds, static_cast<double>(from),
                                                   static_cast<double>(to), std::integral<Number>);
        tween->parameter_ = std::move(parameter);
        return tween;
    }

    void notify(double value) const;

    Target receiver_;
    std::string method_;
    std::any parameter_;
    double from_;
    double to_;
    bool integer_;
    /// The next whole number to deliver.
    std::int64_t next_ = 0;
};

}  // namespace actions
