/*
 * Flies a missile along a curve for the first half of its flight, then homes on a target entity,
 * and ends with a blast. Fly plans the curve and hands the entity its move and rotation splines.
 * At half time Home either lets the splines carry on, if the target is dead, or removes them and
 * steers frame by frame. Both ways lead to SetupExplosion.
 */
#include "gameplay/actors/projectiles/tracking_missile.h"

#include "core/ecs/clock/time_tracker.h"
#include "core/ecs/physics/motion_components.h"
#include "core/ecs/transforms/movement.h"
#include "core/ecs/transforms/transform_components.h"
#include "core/utils/math_extensions.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/content/fields.h"
#include "engine/render/sprite_renderer.h"

namespace dravelund {

void TrackingMissileProjectileController::Describe(Fields& fields) {
    ProjectileController::Describe(fields);
    fields("grenadeSpriteRenderer", _grenadeSpriteRenderer).Required();
    _blast.Describe(fields);
    fields("distanceBetweenStartPositionAndIntermediatePosition", _distanceBetweenStartPositionAndIntermediatePosition)
        .AtLeast(0);
    // Every flight time is a distance divided by this speed, so it must not be zero.
    fields("moveSpeed", _moveSpeed).AtLeast(0.1f);
}

void TrackingMissileProjectileController::SetProjectile(Entity projectileEntity, Vec2 position, Vec2 targetPosition) {
    ProjectileController::SetProjectile(projectileEntity, position, targetPosition);
    StartRoutine(Fly(position, targetPosition));
}

void TrackingMissileProjectileController::ResetProjectile() {
    ProjectileController::ResetProjectile();
    _blast.Reset(GetObject(), *_grenadeSpriteRenderer);
    // The object is pooled, and the next shot must not home on this one's target.
    _targetEntity = {};
}

// A cubic Bezier curve: t = 0 gives the start and t = 1 the target. At t = 0.5 the ends weigh 1/8
// each and the two middle points 3/8 each.
Vec2 TrackingMissileProjectileController::BezierPointsV2(Vec2 startPoint, Vec2 intermediateX1Point,
                                                         Vec2 intermediateX2Point, Vec2 targetPoint, float t) {
    const float u = 1 - t;
    return u * u * u * startPoint + 3 * u * u * t * intermediateX1Point + 3 * u * t * t * intermediateX2Point +
           t * t * t * targetPoint;
}

std::array<Vec2, TrackingMissileProjectileController::Resolution + 1>
TrackingMissileProjectileController::Path(Vec2 start, Vec2 target, float backDistance, float swing) {
    const Vec2 toTarget = target - start;
    const float length = Length(toTarget);
    // A start right on the target has no direction, and dividing by its length would be a division
    // by zero, so a fixed one is used.
    const Vec2 away = length > 0 ? -toTarget / length : Vec2(0, -1);
    // From (0, 0) to (10, 0) with a back distance of 2 and no swing, this is (-2, 0), two units
    // behind the start. A swing turns that point round the target, so that shots along the same
    // line can curve differently.
    const Vec2 back = target + RotateVector(away * (length + backDistance), swing);
    const Vec2 reach = (target - back) * BezierXPointDistanceRatio;
    const Vec2 left = back + RotateVector(reach, ControlPointAngle);
    const Vec2 right = back + RotateVector(reach, -ControlPointAngle);
    // The control point nearer the start comes first, so the curve sets out towards its own side
    // before it crosses over.
    const bool leftIsNearer = SqrLength(left - start) <= SqrLength(right - start);
    const Vec2 x1 = leftIsNearer ? left : right, x2 = leftIsNearer ? right : left;

    std::array<Vec2, Resolution + 1> positions;
    for (int i = 0; i <= Resolution; ++i)
        positions[i] = BezierPointsV2(start, x1, x2, target, static_cast<float>(i) / Resolution);
    return positions;
}

Routine TrackingMissileProjectileController::Fly(Vec2 start, Vec2 target) {
    // Kept for Home, which falls back on it if the target dies on the way.
    _targetPosition = target;
    const auto positions = Path(start, target, _distanceBetweenStartPositionAndIntermediatePosition,
                                Random::Range(-LimitAngelRad, LimitAngelRad));
    std::vector<float> durations(Resolution + 1), rotations(Resolution + 1);
    float distance = 0;
    // Points evenly spaced in t are not evenly spaced in distance, so each step gets a time in
    // proportion to its length, which keeps the speed steady. Index 0 has no step before it and
    // keeps a duration of zero.
    for (int j = 1; j <= Resolution; ++j) {
        const float step = Length(positions[j - 1] - positions[j]);
        distance += step;
        durations[j] = step / _moveSpeed;
        // The angle is taken from the newer point back to the older one. Home turns towards the
        // angle of -heading for the same reason, so the sprite does not flip when it takes over.
        rotations[j] = DirectionToAngle(positions[j - 1] - positions[j]);
    }
    rotations[0] = DirectionToAngle(positions[0] - positions[1]);
    const float flight = distance / _moveSpeed;
    SetLifetime(flight + _blast.AnimationDuration());

    const Entity missile = ProjectileEntity();
    AddMoveSplineComponent(missile, {positions.begin(), positions.end()}, durations);
    AddRotationSplineComponent(missile, rotations, durations);
    co_await engine::WaitForSeconds(flight * 0.5f);
    // Home takes the points by reference. They live in this routine's frame, which stays in place
    // until Home is done.
    co_await Home(positions);
    SetupExplosion();
}

Routine TrackingMissileProjectileController::Home(const std::array<Vec2, Resolution + 1>& positions) {
    const Entity missile = ProjectileEntity();
    missile.Del<VelocityComponent>();
    if (_targetEntity.IsDead()) {
        // It goes on along its curve, towards where the target was.
        const int step = std::clamp(missile.Get<MoveSplineComponent>().CurrentStepIndex, 0, Resolution);
        co_await engine::WaitForSeconds(Length(positions[Resolution] - positions[step]) / _moveSpeed);
        co_return;
    }
    // The splines would go on moving and turning the missile against the steering below.
    missile.Del<MoveSplineComponent>();
    missile.Del<RotateSplineComponent>();
    auto& position = missile.Get<PositionComponent>();
    auto& rotation = missile.Get<RotationComponent>();
    // The chase is limited to the time a straight flight would take from here: 6 units at a speed
    // of 3 give 2 seconds. A target that keeps running is not followed for ever, and the missile
    // bursts wherever it has got to.
    const float total = Length(_targetEntity.Get<PositionComponent>().Position() - position.Position()) / _moveSpeed;
    for (float elapsed = 0; elapsed < total; elapsed += Time::Delta()) {
        // After the target's death the aim is the point given at launch, not the place where it
        // died.
        const Vec2 aim = _targetEntity.IsAlive() ? _targetEntity.Get<PositionComponent>().Position() : _targetPosition;
        const Vec2 delta = aim - position.Position();
        if (SqrLength(delta) < ExplosionDistanceSqr) co_return;
        const Vec2 heading = delta / Length(delta);
        rotation.SetRadAngle(
            RadAngleTowards(rotation.RadAngle(), DirectionToAngle(-heading), Time::Delta() * RotationSpeed));
        const Vec2 step = heading * (_moveSpeed * Time::Delta());
        // Stops on the aim instead of flying past it: with 0.1 left and a step of 0.15, it lands
        // exactly there.
        position.SetPosition(SqrLength(delta) < SqrLength(step) ? aim : position.Position() + step);
        co_await TimeTracker::CoroutineYield();
    }
}

void TrackingMissileProjectileController::SetupExplosion() {
    const Entity missile = ProjectileEntity();
    // The entity may have gone during the waits, and then there is nothing left to detonate.
    if (missile.IsDead()) return;
    missile.Get<VelocityComponent>().Velocity = {};
    _blast.Detonate(missile, GetTransform().Position(), *_grenadeSpriteRenderer);
}

} // namespace dravelund
