#pragma once

#include "engine/base/math.h"
#include "engine/ecs/entity.h"

// Where an entity stands in the world. A change marks the component dirty, which makes the scene object follow.
namespace dravelund {

class PositionComponent {
public:
    PositionComponent() = default;
    explicit PositionComponent(Vec2 position, float depthOffset = 0)
        : IsDirty(true), _position(position), _depthOffset(depthOffset) {}

    Vec2 Position() const { return _position; }
    void SetPosition(Vec2 position) {
        _position = position;
        IsDirty = true;
    }

    // Added to y to give the scene object's depth.
    float DepthOffset() const { return _depthOffset; }
    void SetDepthOffset(float depthOffset) {
        _depthOffset = depthOffset;
        IsDirty = true;
    }

    bool IsDirty = false;

private:
    Vec2 _position;
    float _depthOffset = 0;
};

class RotationComponent {
public:
    // Counter-clockwise.
    float RadAngle() const { return _radAngle; }
    void SetRadAngle(float radAngle) {
        _radAngle = radAngle;
        IsDirty = true;
    }

    bool IsDirty = false;

private:
    float _radAngle = 0;
};

// Applied, and its mark cleared, by whatever draws the entity.
class ScaleComponent {
public:
    float Scale() const { return _scale; }
    void SetScale(float scale) {
        _scale = scale;
        IsDirty = true;
    }

    float DefaultScale = 0; // the scale that the visual was authored at
    bool IsDirty = false;

private:
    float _scale = 0;
};

enum class FacingDirection { Right, Left };

// One-frame: the entity has turned round.
struct UpdateFacingDirectionEvent {};

class FacingDirectionComponent {
public:
    dravelund::FacingDirection FacingDirection() const { return _facingDirection; }
    // `entity` is the one that has this component; it gets the event when the direction changes.
    void SetFacingDirection(Entity entity, dravelund::FacingDirection newDirection);

    static Vec2 DirectionToFloat2(dravelund::FacingDirection dir);

private:
    dravelund::FacingDirection _facingDirection = dravelund::FacingDirection::Right;
};

// The scene object moves on its own, and the entity's position follows it.
struct PositionFromTransformTag {};

// A tag derived from this chooses the system that writes the entity's position and angle to its scene object.
struct ITransformChunkTag {};
struct DefaultTransformChunkTag : ITransformChunkTag {};

} // namespace dravelund
