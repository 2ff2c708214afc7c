#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace dravelund::engine {

// Where a scene object is. Every object has one, as its first component. The local values are relative to the parent.
class Transform : public Component {
public:
    void Describe(Fields& fields) override;

    Vec3 LocalPosition() const { return _position; }
    Quat LocalRotation() const { return _rotation; }
    Vec3 LocalScale() const { return _scale; }
    virtual void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    Vec3 Position() const { return LocalToWorld()[3]; }
    Quat Rotation() const;
    // Exact unless an ancestor is both turned and unevenly scaled.
    Vec3 LossyScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);

    // In the plane: these keep z, and angles are radians about it, counter-clockwise.
    Vec2 Position2D() const { return Position(); }
    void SetPosition2D(Vec2 position) { SetPosition({position, Position().z}); }
    float Angle() const { return AngleOf(Rotation()); }
    float LocalAngle() const { return AngleOf(_rotation); }
    void SetAngle(float radians) { SetRotation(RotationZ(radians)); }
    void SetLocalAngle(float radians) { SetLocalRotation(RotationZ(radians)); }

    const Mat4& LocalToWorld() const;
    Vec3 TransformPoint(Vec3 local) const { return LocalToWorld() * Vec4(local, 1); }
    // An axis scaled to nothing gives 0.
    Vec3 InverseTransformPoint(Vec3 world) const;

    // Set whenever this or an ancestor moves. Whoever reads it clears it.
    bool HasChanged() const { return _hasChanged; }
    void ClearChanged();

    // Null at the top of a scene.
    Transform* Parent() const;

protected:
    // Called when the place in the world goes out of date; not again until someone has read it.
    virtual void OnMoved() {}
    void OnParentChanged() override { Invalidate(); }
    void Invalidate();
    void DescribeRotationAndScale(Fields& fields);

    Vec3 _position;

private:
    static float AngleOf(Quat rotation);

    Quat _rotation;
    Vec3 _scale{1};
    mutable Mat4 _world;
    mutable bool _stale = true; // Then so is every descendant.
    bool _hasChanged = true;
};

} // namespace dravelund::engine
