#pragma once

#include "gameplay/actors/projectiles/missile_blast.h"
#include "gameplay/combat/projectiles/projectile_data.h"

#include <array>

namespace dravelund {

// A missile that swings out on a curve away from its target, flies half of it, and then homes in, turning at a
// limited rate, to burst within reach of the target or where the target was when it died.
class TrackingMissileProjectileController : public ProjectileController {
public:
    static constexpr int Resolution = 30;
    static constexpr float LimitAngleDeg = 10;
    static constexpr float LimitAngelRad = 0.17453292f;
    static constexpr float BezierXPointDistanceRatio = 0.4f;
    static constexpr float RotationSpeed = 6.2831855f; // radians a second
    static constexpr float ExplosionDistance = 0.6f;
    static constexpr float ExplosionDistanceSqr = 0.36f;
    // In radians, and so not quite a right angle: the curve's control points lie this far to either side.
    static constexpr float ControlPointAngle = 70;

    void Describe(Fields& fields) override;
    void Setup(Entity targetEntity) { _targetEntity = targetEntity; }
    void SetProjectile(Entity projectileEntity, Vec2 position, Vec2 targetPosition) override;
    void ResetProjectile() override;

    static Vec2 BezierPointsV2(Vec2 startPoint, Vec2 intermediateX1Point, Vec2 intermediateX2Point, Vec2 targetPoint,
                               float t);
    // The curve's samples from the start to the target, its back point swung by `swing` radians.
    static std::array<Vec2, Resolution + 1> Path(Vec2 start, Vec2 target, float backDistance, float swing);

private:
    bool _showAwakeColliders() const override { return false; }

    Routine Fly(Vec2 start, Vec2 target);
    Routine Home(const std::array<Vec2, Resolution + 1>& positions);
    void SetupExplosion();

    Ref<engine::SpriteRenderer> _grenadeSpriteRenderer;
    MissileBlast _blast;
    float _distanceBetweenStartPositionAndIntermediatePosition = 2;
    float _moveSpeed = 6;

    Entity _targetEntity;
    Vec2 _targetPosition;
};

} // namespace dravelund
