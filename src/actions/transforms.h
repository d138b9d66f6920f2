#pragma once

#include "actions/action.h"
#include "actions/coordinate.h"

namespace actions {

/// Changes `actualTarget`, or the object it runs on while that one is absent. Start values are read
/// when it starts: a By action's value is an amount, and a To action's the end to reach.
class TransformAction : public ActionInterval {
public:
    void startWithTarget(const Target& on) override;
    void update(float progress) override;

protected:
    TransformAction(Target actualTarget, float seconds)
        : ActionInterval(seconds), actualTarget_(std::move(actualTarget)) {}

    virtual void Begin(const engine::Object& object) = 0;
    virtual void Apply(engine::Object& object, float progress) = 0;

private:
    engine::Object* Acting() const { return actualTarget_ ? actualTarget_.Get() : target.Get(); }

    Target actualTarget_;
};

/// Create for a transform action: its constructor's arguments, with or without the leading target,
/// and with three numbers in place of a vector.
template <class T>
struct TransformCreatable {
    template <class... Rest>
    static std::shared_ptr<T> Create(Target actualTarget, float seconds, Rest... rest) {
        return std::make_shared<T>(std::move(actualTarget), seconds, rest...);
    }

    static std::shared_ptr<T> Create(Target actualTarget, float seconds, float x, float y, float z,
                                     Coordinate coord) {
        return Create(std::move(actualTarget), seconds, Vec3(x, y, z), coord);
    }

    template <class... Rest>
    static std::shared_ptr<T> Create(float seconds, Rest... rest) {
        return Create(Target(), seconds, rest...);
    }
};

/// Follows a path from where the object starts. Whatever else moves the object meanwhile moves the
/// path with it, so that several such actions add up.
class PathAction : public TransformAction {
protected:
    PathAction(Target actualTarget, float seconds, Coordinate coord)
        : TransformAction(std::move(actualTarget), seconds), coord_(coord) {}

    /// Learns where the path starts.
    virtual void Aim(Vec3 /*start*/) {}
    virtual Vec3 OffsetAt(float progress) const = 0;

private:
    void Begin(const engine::Object& object) final;
    void Apply(engine::Object& object, float progress) final;

    Coordinate coord_;
    Vec3 start_{0};
    Vec3 previous_{0};
};

class MoveBy : public PathAction, public TransformCreatable<MoveBy> {
public:
    MoveBy(Target actualTarget, float seconds, Vec3 delta, Coordinate coord)
        : PathAction(std::move(actualTarget), seconds, coord), delta_(delta) {}

protected:
    Vec3 OffsetAt(float progress) const override { return delta_ * progress; }

    Vec3 delta_;
};

/// Makes `jumps` parabolic hops along y on its way.
class JumpBy : public PathAction, public TransformCreatable<JumpBy> {
public:
    JumpBy(Target actualTarget, float seconds, Vec3 delta, float height, int jumps, Coordinate coord)
        : PathAction(std::move(actualTarget), seconds, coord),
          delta_(delta),
          height_(height),
          jumps_(jumps) {}

protected:
    Vec3 OffsetAt(float progress) const override;

    Vec3 delta_;

private:
    float height_;
    int jumps_;
};

/// The form of a move or a jump whose vector is the place to end at.
template <class By>
class Towards final : public By, public TransformCreatable<Towards<By>> {
public:
    using By::By;
    using TransformCreatable<Towards>::Create;

private:
    void Aim(Vec3 start) override { this->delta_ = end_ - start; }

    Vec3 end_ = this->delta_;
};

using MoveTo = Towards<MoveBy>;
using JumpTo = Towards<JumpBy>;

struct BezierConfig {
    Vec3 endPoint{0};
    Vec3 controlPoint_1{0};
    Vec3 controlPoint_2{0};
};

/// Adds CreateLerp, whose control points are fractions, axis by axis, of the way from start to end.
template <class T>
struct BezierCreatable : TransformCreatable<T> {
    template <class... Arguments>
    static std::shared_ptr<T> CreateLerp(Arguments... arguments) {
        auto action = TransformCreatable<T>::Create(arguments...);
        action->lerp = true;
        return action;
    }
};

/// Follows a cubic curve whose points are offsets from the start.
class BezierBy : public PathAction, public BezierCreatable<BezierBy> {
public:
    BezierBy(Target actualTarget, float seconds, const BezierConfig& config, Coordinate coord)
        : PathAction(std::move(actualTarget), seconds, coord), config_(config) {}
    BezierBy(Target actualTarget, float seconds, Vec3 end, Vec3 control1, Vec3 control2, Coordinate coord)
        : BezierBy(std::move(actualTarget), seconds, {end, control1, control2}, coord) {}

    static float bezierat(float a, float b, float c, float d, float t);

    bool lerp = false;

protected:
    Vec3 OffsetAt(float progress) const override;

    /// Where the start lies among the points.
    Vec3 origin_{0};

private:
    BezierConfig config_;
};

/// Follows a cubic curve whose points are positions.
class BezierTo final : public BezierBy, public BezierCreatable<BezierTo> {
public:
    using BezierBy::BezierBy;
    using BezierCreatable<BezierTo>::Create;
    using BezierCreatable<BezierTo>::CreateLerp;

private:
    void Aim(Vec3 start) override { origin_ = start; }
};

/// Turns by Euler angles in degrees. Unlike moves, turns do not add up.
class RotateBy : public TransformAction, public TransformCreatable<RotateBy> {
public:
    RotateBy(Target actualTarget, float seconds, Vec3 angles, Coordinate coord)
        : TransformAction(std::move(actualTarget), seconds), amount_(angles), coord_(coord) {}

protected:
    void Begin(const engine::Object& object) override { start_ = AnglesIn(object, coord_); }
    void Apply(engine::Object& object, float progress) override;

    Vec3 start_{0};
    Vec3 amount_;

private:
    Coordinate coord_;
};

/// Turns the short way round, unless its destination lies more than a turn away.
class RotateTo final : public RotateBy, public TransformCreatable<RotateTo> {
public:
    using RotateBy::RotateBy;
    using TransformCreatable<RotateTo>::Create;

private:
    void Begin(const engine::Object& object) override;

    Vec3 destination_ = amount_;
};

/// Adds `create`, which takes the three scales one by one.
template <class T>
struct ScaleCreatable : TransformCreatable<T> {
    static std::shared_ptr<T> create(Target actualTarget, float seconds, float x, float y, float z) {
        return std::make_shared<T>(std::move(actualTarget), seconds, Vec3(x, y, z));
    }

    static std::shared_ptr<T> create(float seconds, float x, float y, float z) {
        return create({}, seconds, x, y, z);
    }
};

/// Changes the local scale.
class ScaleTo : public TransformAction, public ScaleCreatable<ScaleTo> {
public:
    ScaleTo(Target actualTarget, float seconds, Vec3 scale)
        : TransformAction(std::move(actualTarget), seconds), value_(scale) {}
    ScaleTo(Target actualTarget, float seconds, float scale)
        : ScaleTo(std::move(actualTarget), seconds, Vec3(scale)) {}

private:
    virtual Vec3 EndScale(Vec3 /*start*/, Vec3 value) const { return value; }
    void Begin(const engine::Object& object) override;
    void Apply(engine::Object& object, float progress) override {
        object.SetLocalScale(start_ + delta_ * progress);
    }

    Vec3 value_;
    Vec3 start_{1};
    Vec3 delta_{0};
};

/// Multiplies the local scale.
class ScaleBy final : public ScaleTo, public ScaleCreatable<ScaleBy> {
public:
    using ScaleTo::ScaleTo;
    using ScaleCreatable<ScaleBy>::Create;
    using ScaleCreatable<ScaleBy>::create;

private:
    Vec3 EndScale(Vec3 start, Vec3 value) const override { return start * value; }
};

}  // namespace actions
