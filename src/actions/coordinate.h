#pragma once

#include "engine/scene/object.h"

namespace actions {

using engine::Vec3;

/// The space of a position or a rotation. `Transform` is `Local`, except that an amount is then
/// measured along the object's own axes.
enum class Coordinate { Local, World, Transform };

inline Vec3 PositionIn(const engine::Object& object, Coordinate coord) {
    return coord == Coordinate::World ? object.Position() : object.LocalPosition();
}

inline void SetPositionIn(engine::Object& object, Coordinate coord, Vec3 position) {
    coord == Coordinate::World ? object.SetPosition(position) : object.SetLocalPosition(position);
}

inline Vec3 AnglesIn(const engine::Object& object, Coordinate coord) {
    return coord == Coordinate::World ? object.EulerAngles() : object.LocalEulerAngles();
}

inline void SetAnglesIn(engine::Object& object, Coordinate coord, Vec3 degrees) {
    coord == Coordinate::World ? object.SetEulerAngles(degrees) : object.SetLocalEulerAngles(degrees);
}

}  // namespace actions
