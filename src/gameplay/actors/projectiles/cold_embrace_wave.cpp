/*
 * Grows a ring and its colliders in step with the projectile's age. SetProjectile starts Spread,
 * which hands the share of the lifetime gone by to ShowProgress on each frame. SetSpreadRange must
 * be called first, or the ring has no width.
 */
#include "gameplay/actors/projectiles/cold_embrace_wave.h"

#include "core/ecs/physics/collider_pack.h"
#include "engine/base/time.h"
#include "engine/render/sprite_renderer.h"

namespace dravelund {

void ColdEmbraceWaveProjectileController::Describe(Fields& fields) {
    ProjectileController::Describe(fields);
    fields("zoneTransform", _zoneTransform).Required();
    fields("zoneSpriteRenderer", _zoneSpriteRenderer).Required();
    fields("zoneGradient", _zoneGradient);
    fields.Check([this] { return bool(_awakeColliders); }, "needs awakeColliders");
}

void ColdEmbraceWaveProjectileController::SetProjectile(Entity projectileEntity, Vec2 position, Vec2 targetPosition) {
    ProjectileController::SetProjectile(projectileEntity, position, targetPosition);
    StartRoutine(Spread(LifetimeLeft()));
}

// Frame by frame while its life lasts: it ends one frame short of its range, as the shot does.
Routine ColdEmbraceWaveProjectileController::Spread(float duration) {
    // A duration of zero skips the loop, and with it the division.
    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
        ShowProgress(elapsed / duration);
        co_await NextFrame();
    }
}

void ColdEmbraceWaveProjectileController::ShowProgress(float progress) const {
    // With a range of 6, halfway through gives a scale of 3 and a collider radius of 1.5.
    const float diameter = progress * _range;
    _zoneSpriteRenderer->SetColor(_zoneGradient.Evaluate(progress));
    _zoneTransform->SetLocalScale(diameter);
    SetRadius(_awakeColliders->ActiveColliders(), diameter / 2);
}

} // namespace dravelund
