/*
 * Holds an object's local pose and derives its world pose on demand. The setters call Invalidate,
 * which marks the transform and its descendants stale; LocalToWorld rebuilds a stale matrix, along
 * with those of stale ancestors, and keeps the result. Rotation, LossyScale and
 * InverseTransformPoint walk up the parents instead and leave the marks alone.
 */
#include "engine/scene/transform.h"

#include "engine/content/fields.h"
#include "engine/scene/game_object.h"

namespace dravelund::engine {

void Transform::Describe(Fields& fields) {
    fields("position", _position);
    DescribeRotationAndScale(fields);
}

void Transform::DescribeRotationAndScale(Fields& fields) {
    fields("rotation", _rotation);
    fields("scale", _scale);
}

void Transform::SetLocalPosition(Vec3 position) {
    // Setting an equal value leaves the matrix and HasChanged as they are.
    if (std::exchange(_position, position) != position) Invalidate();
}

void Transform::SetLocalRotation(Quat rotation) {
    if (std::exchange(_rotation, rotation) != rotation) Invalidate();
}

void Transform::SetLocalScale(Vec3 scale) {
    if (std::exchange(_scale, scale) != scale) Invalidate();
}

Quat Transform::Rotation() const {
    const Transform* parent = Parent();
    return parent ? parent->Rotation() * _rotation : _rotation;
}

Vec3 Transform::LossyScale() const {
    const Transform* parent = Parent();
    return parent ? parent->LossyScale() * _scale : _scale;
}

void Transform::SetPosition(Vec3 position) {
    const Transform* parent = Parent();
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    const Transform* parent = Parent();
    // The conjugate undoes the parent's turn, as long as the quaternion has unit length: a parent
    // at 90 degrees and a target of 120 about z give 30.
    SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
}

const Mat4& Transform::LocalToWorld() const {
    if (!std::exchange(_stale, false)) return _world;
    // Scales, then turns, then moves: with no turn, scale 2 and position 5, a local 3 becomes 11.
    _world = glm::mat4_cast(_rotation);
    for (int axis = 0; axis < 3; ++axis)
        _world[axis] *= _scale[axis];
    _world[3] = Vec4(_position, 1);
    if (const Transform* parent = Parent()) _world = parent->LocalToWorld() * _world;
    return _world;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const Transform* parent = Parent();
    // Undoes the steps of LocalToWorld in reverse, outermost parent first: 11 less 5, divided by
    // 2, gives 3.
    Vec3 local = glm::conjugate(_rotation) * ((parent ? parent->InverseTransformPoint(world) : world) - _position);
    for (int axis = 0; axis < 3; ++axis)
        local[axis] = _scale[axis] == 0 ? 0 : local[axis] / _scale[axis];
    return local;
}

void Transform::ClearChanged() {
    LocalToWorld(); // A stale transform would not hear of the next move.
    _hasChanged = false;
}

Transform* Transform::Parent() const {
    const GameObject* parent = GetObject().Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

void Transform::Invalidate() {
    // The descendants of a stale transform are stale already, so the walk can end here.
    if (std::exchange(_stale, true)) return;
    _hasChanged = true;
    OnMoved();
    for (const GameObject* child : GetObject().Children())
        child->GetTransform().Invalidate();
}

float Transform::AngleOf(Quat rotation) {
    // Measures where the x axis ends up, between -pi and pi: three quarter turns give -pi/2.
    const Vec3 right = rotation * Vec3(1, 0, 0);
    return std::atan2(right.y, right.x);
}

} // namespace dravelund::engine
