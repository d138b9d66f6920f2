/*
 * Keeps an object's local transform and the world matrix cached from it. The local setters go
 * through Move, which drops the cached matrices of the object and those below, and LocalToWorld
 * builds them again on demand from the parent down. The world setters turn their value into a
 * local one and end in those same setters.
 */
#include <cmath>

#include <glm/ext/matrix_transform.hpp>
#include <glm/gtx/euler_angles.hpp>
#include <glm/matrix.hpp>

#include "engine/scene/object.h"

namespace engine {
namespace {

/// About z first, then x, then y.
glm::mat4 Turned(glm::mat4 matrix, Vec3 degrees) {
    // glm::rotate multiplies on the right, so the turn written last reaches a point first.
    if (degrees.y != 0) matrix = glm::rotate(matrix, glm::radians(degrees.y), {0, 1, 0});
    if (degrees.x != 0) matrix = glm::rotate(matrix, glm::radians(degrees.x), {1, 0, 0});
    if (degrees.z != 0) matrix = glm::rotate(matrix, glm::radians(degrees.z), {0, 0, 1});
    return matrix;
}

}  // namespace

// An equal value returns early, so it neither drops matrices nor asks for a new frame.
void Object::Move(Vec3& part, Vec3 value) {
    if (part == value) return;
    part = value;
    ForgetWorldTransform();
    MarkChanged();
}

void Object::ForgetWorldTransform() {
    // A child's matrix is only ever known when its parent's is.
    if (!localToWorld_) return;
    localToWorld_.reset();
    for (Object* child : children_) child->ForgetWorldTransform();
}

const glm::mat4& Object::LocalToWorld() const {
    if (!localToWorld_) {
        // Asking the parent fills its cache first, which keeps the rule that ForgetWorldTransform
        // relies on when it stops early.
        const glm::mat4 above = parent_ ? parent_->LocalToWorld() : glm::mat4(1);
        // A point is scaled, then turned, then moved: at position 3 with offset 1 and scale 2, a
        // local x of 5 lands on 14.
        localToWorld_ = glm::scale(Turned(glm::translate(above, position_ + offset_), angles_), scale_);
    }
    return *localToWorld_;
}

Vec3 Object::TransformPoint(Vec3 local) const {
    return LocalToWorld() * glm::vec4(local, 1);
}

Rect Object::TransformRect(const Rect& local) const {
    const glm::mat4& matrix = LocalToWorld();
    // The absolute axis columns give the reach to each side: a 4 by 2 rectangle turned by 90
    // degrees gets half extents of 1 and 2.
    const Vec2 center = TransformPoint({local.Center(), 0});
    const Vec2 half =
        (glm::abs(Vec2(matrix[0])) * local.width + glm::abs(Vec2(matrix[1])) * local.height) / 2.0F;
    return Rect::Between(center - half, center + half);
}

Vec3 Object::Position() const {
    return LocalToWorld()[3];
}

void Object::SetPosition(Vec3 position) {
    if (position == Position()) return;
    const glm::mat4 above = parent_ ? parent_->LocalToWorld() : glm::mat4(1);
    // Under a parent scaled to nothing every local position is the same place.
    if (!std::isnormal(glm::determinant(above))) return;
    // Undoes LocalToWorld, which will add the offset again. Under a parent at x 10 with scale 2,
    // an offset of 1 and a target of 16 give (16 - 10) / 2 - 1 = 2.
    SetLocalPosition(glm::inverse(glm::mat3(above)) * (position - Vec3(above[3])) - offset_);
}

// Angles add up along the tree, which is exact for the turns about one axis that a flat scene has.
Vec3 Object::EulerAngles() const {
    return parent_ ? parent_->EulerAngles() + angles_ : angles_;
}

void Object::SetEulerAngles(Vec3 degrees) {
    SetLocalEulerAngles(parent_ ? degrees - parent_->EulerAngles() : degrees);
}

void Object::Translate(Vec3 distance) {
    // Only the turn is applied to the distance, so an object's scale does not change how far it
    // goes.
    SetPosition(Position() + glm::mat3(Turned(glm::mat4(1), EulerAngles())) * distance);
}

void Object::Rotate(Vec3 degrees) {
    Vec3 radians{0};
    // The angles are read back in the order in which Turned multiplies them. They come out
    // wrapped: a z of 170 turned by 20 becomes -170.
    glm::extractEulerAngleYXZ(Turned(Turned(glm::mat4(1), angles_), degrees), radians.y, radians.x,
                              radians.z);
    SetLocalEulerAngles(glm::degrees(radians));
}

Vec3 Object::WorldScale() const {
    return parent_ ? parent_->WorldScale() * scale_ : scale_;
}

// Needs a parent, which is used unchecked. If the scale above is zero on some axis, nothing
// changes.
void Object::SetWorldScale(Vec3 scale) {
    const Vec3 above = parent_->WorldScale();
    if (std::isnormal(above.x * above.y * above.z)) SetLocalScale(scale / above);
}

}  // namespace engine
