/*
 * Sends a whirlwind along a swaying path that is worked out in full at launch and handed to the
 * entity as a spline. SetParameters has to come first, since the launch reads the speed, sway and
 * pulse time it stores. From then on the movement, the animations and the damage pulses run side
 * by side, all timed by the same lifetime.
 */
#include "gameplay/actors/projectiles/hurricane.h"

#include "core/ecs/clock/time_tracker.h"
#include "core/ecs/physics/collider_pack.h"
#include "core/ecs/transforms/movement.h"
#include "core/ecs/transforms/transform_components.h"
#include "engine/base/log.h"
#include "engine/content/fields.h"
#include "kit/animation/render_quad_sheet_animator.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace dravelund {

void HurricaneProjectileController::Describe(Fields& fields) {
    ProjectileController::Describe(fields);
    // With a quality of 1 the loop in CalculatePath would time no step at all, and every duration
    // would stay zero.
    fields("quality", _quality).AtLeast(2);
    fields("sheetAnimator", _sheetAnimator).Required();
}

void HurricaneProjectileController::SetParameters(float moveSpeed, float period, float amplitude, float perTick) {
    _moveSpeed = moveSpeed;
    _period = period;
    _amplitude = amplitude;
    _damageTickRate = perTick;
}

void HurricaneProjectileController::SetProjectile(Entity projectileEntity, Vec2 position, Vec2 direction) {
    ProjectileController::SetProjectile(projectileEntity, position, direction);
    _moveDirection = direction;
    _startPosition = position;
    _perpendicularMoveDirection = {-direction.y, direction.x};
    const float lifetime = LifetimeLeft();
    // The whirlwind stands upright whichever way it travels.
    projectileEntity.Get<RotationComponent>().SetRadAngle(0);
    GetTransform().SetAngle(0);
    if (_moveSpeed > 0) {
        Path path = CalculatePath(lifetime);
        AddMoveSplineComponent(projectileEntity, std::move(path.Points), std::move(path.Durations));
    } else {
        Log::Error("A hurricane needs a positive speed; it stays where it is.");
    }
    StartRoutine(Animate(lifetime));
    if (_awakeColliders) StartRoutine(_awakeColliders->ColliderOnOffCoroutine(_damageTickRate, lifetime));
}

HurricaneProjectileController::Path HurricaneProjectileController::CalculatePath(float lifetime) const {
    Path path;
    const float quality = static_cast<float>(_quality);
    for (int i = 0; i <= _quality; ++i) {
        const float t = lifetime * static_cast<float>(i) / quality;
        // The direction is used at the length it has, which scales travel and sway alike. The sway
        // is to the left of the travel first when the amplitude and period are positive: for
        // direction (1, 0) the side is (0, 1).
        path.Points.push_back(_startPosition + _moveDirection * (t * _moveSpeed) +
                              _perpendicularMoveDirection * (std::sin(t * _period) * _amplitude));
    }
    path.Durations.assign(static_cast<size_t>(_quality), 0);
    // Entry 0 stays zero. At quality 50, speed 2, no sway and a lifetime of 10 s, the other 49
    // steps take 0.2 s each, 9.8 s in all; the scaling below stretches them to about 0.204 s.
    for (int k = 1; k < _quality; ++k)
        path.Durations[k] = Length(path.Points[k] - path.Points[k - 1]) / _moveSpeed;
    const float sum = std::accumulate(path.Durations.begin(), path.Durations.end(), 0.f);
    if (sum > 0)
        for (float& duration : path.Durations)
            duration *= lifetime / sum;
    return path;
}

// The out animation ends with the lifetime, and starts at once when the lifetime is shorter than it.
Routine HurricaneProjectileController::Animate(float lifetime) {
    const float in = _sheetAnimator->GetAnimationByName(IN_ANIMATION).Duration();
    const float out = _sheetAnimator->GetAnimationByName(OUT_ANIMATION).Duration();
    _sheetAnimator->SetAnimation(IN_ANIMATION);
    // The animator and the delay are parameters, not captures: a routine keeps its parameters,
    // while the captures would go with this temporary lambda at the end of the statement.
    StartRoutine([](Ref<RenderQuadSheetAnimator> animator, float delay) -> Routine {
        co_await TimeTracker::WaitForSeconds(delay);
        animator->SetAnimation(OUT_ANIMATION);
    }(_sheetAnimator, std::max(0.f, lifetime - out)));
    co_await TimeTracker::WaitForSeconds(in);
    // With 0.5 s in, 1 s out and a lifetime of 1.2 s, the out animation starts at 0.2 s, and idle
    // would cut it off at 0.5 s.
    if (lifetime - out > in) _sheetAnimator->SetAnimation(IDLE_ANIMATION);
}

} // namespace dravelund
