/*
 * Moves, turns and scales an object from values read at the start. startWithTarget passes the
 * acting object to Begin, which stores those values, and update passes it to Apply, which works
 * out the state for the given progress from them. Without an object, neither is called.
 */
#include "actions/transforms.h"

#include <cmath>

namespace actions {

void TransformAction::startWithTarget(const Target& on) {
    ActionInterval::startWithTarget(on);
    if (const engine::Object* object = Acting()) Begin(*object);
}

void TransformAction::update(float progress) {
    if (engine::Object* object = Acting()) Apply(*object, progress);
}

void PathAction::Begin(const engine::Object& object) {
    start_ = previous_ = PositionIn(object, coord_);
    Aim(start_);
}

void PathAction::Apply(engine::Object& object, float progress) {
    // Takes over what others moved since the last update: if this action left the object at 5 and
    // it is now at 7, the start shifts by 2.
    start_ += PositionIn(object, coord_) - previous_;
    if (coord_ == Coordinate::Transform) {
        // OffsetAt gives the whole way from the start, not a step, so the object goes back there
        // before Translate.
        object.SetLocalPosition(start_);
        object.Translate(OffsetAt(progress));
    } else {
        SetPositionIn(object, coord_, start_ + OffsetAt(progress));
    }
    previous_ = PositionIn(object, coord_);
}

Vec3 JumpBy::OffsetAt(float progress) const {
    // With 2 jumps, progress 0.25 gives hop 0.5 and the full height, as 4 * 0.5 * 0.5 = 1. At
    // progress 1 the hop is 0, so the path ends at `delta_`.
    const float hop = std::fmod(static_cast<float>(jumps_) * progress, 1.0F);
    return delta_ * progress + Vec3(0, height_ * 4 * hop * (1 - hop), 0);
}

float BezierBy::bezierat(float a, float b, float c, float d, float t) {
    const float u = 1 - t;
    return t * t * t * d + (u * (3 * t * t) * c + (u * u * u * a + 3 * t * (u * u) * b));
}

Vec3 BezierBy::OffsetAt(float progress) const {
    const Vec3 end = config_.endPoint - origin_;
    const auto control = [&](Vec3 point) { return lerp ? end * point : point - origin_; };
    const Vec3 first = control(config_.controlPoint_1);
    const Vec3 second = control(config_.controlPoint_2);

    Vec3 offset{0};
    for (int axis = 0; axis < 3; ++axis)
        offset[axis] = bezierat(0, first[axis], second[axis], end[axis], progress);
    return offset;
}

void RotateBy::Apply(engine::Object& object, float progress) {
    if (coord_ == Coordinate::Transform) {
        object.SetLocalEulerAngles(start_);
        object.Rotate(amount_ * progress);
    } else {
        SetAnglesIn(object, coord_, start_ + amount_ * progress);
    }
}

void RotateTo::Begin(const engine::Object& object) {
    RotateBy::Begin(object);
    for (int axis = 0; axis < 3; ++axis) {
        start_[axis] = std::fmod(start_[axis], 360.0F);
        const float turn = destination_[axis] - start_[axis];
        // From 350 to 10 the turn is -340, which becomes 20. Exactly 180 is kept.
        amount_[axis] = std::abs(turn) > 180 ? turn - std::copysign(360.0F, turn) : turn;
    }
}

void ScaleTo::Begin(const engine::Object& object) {
    start_ = object.LocalScale();
    // From a start of 2, a value of 3 ends at 3 for ScaleTo but at 6 for ScaleBy.
    delta_ = EndScale(start_, value_) - start_;
}

}  // namespace actions
