/*
 * Shows a beam and fits its chain of colliders to a scale. SetLaserScale starts the picture and
 * appends colliders, and the reset cuts the chain back to the count noted there, so each flight
 * should scale once and reset before the next.
 */
#include "gameplay/actors/projectiles/laser.h"

#include "core/ecs/physics/collider_pack.h"
#include "engine/base/error.h"
#include "engine/base/time.h"
#include "engine/content/fields.h"
#include "engine/render/sprite_renderer.h"
#include "engine/routines/routine.h"

namespace dravelund {

void LaserProjectileController::Describe(Fields& fields) {
    ProjectileController::Describe(fields);
    fields("laserSpriteRenderer", _laserSpriteRenderer).Required();
    fields.Check([this] { return bool(_awakeColliders); }, "needs awakeColliders");
}

void LaserProjectileController::SetLaserScale(float laserScale) {
    _laserScale = laserScale;
    StartRoutine(Beam());
    std::vector<ColliderComponent>& colliders = _awakeColliders->Colliders();
    const auto count = static_cast<int>(colliders.size());
    _startCollidersCount = count;
    if (count < 2) throw Error("A laser needs two colliders or more along its beam, not {0}", count);
    // The result is cut to a whole number: 4 colliders at a scale of 1.7 want 6, so 2 are added. A
    // scale of 1 or less leaves the chain as it is.
    const int wanted = static_cast<int>(static_cast<float>(count) * laserScale);
    if (wanted <= count) return;
    const Vec2 step = colliders[count - 1].Offset - colliders[count - 2].Offset;
    for (int i = count; i < wanted; ++i) {
        ColliderComponent next = colliders.back();
        next.Offset += step;
        colliders.push_back(next);
    }
}

void LaserProjectileController::ResetProjectile() {
    ProjectileController::ResetProjectile();
    _laserSpriteRenderer->SetSize({});
    // The added colliders are at the end, so shrinking removes just those. Zero means that no
    // scale was ever set.
    if (_startCollidersCount != 0) _awakeColliders->Colliders().resize(static_cast<std::size_t>(_startCollidersCount));
}

// On engine time, which is how it looks: a flash.
Routine LaserProjectileController::Beam() {
    const float length = _laserScale * LengthPerScale;
    for (float time = 0; time < FlashTime; time += Time::Delta()) {
        const float c = Clamp01(time / FlashTime);
        _laserSpriteRenderer->SetSize({Width * c, length * c});
        co_await NextFrame();
    }
    _laserSpriteRenderer->SetSize({Width, length});
    // The lifetime is read only after the opening; with 0.45 s left, the beam holds for 0.4 s and
    // keeps the last 0.05 s for closing.
    co_await engine::WaitForSeconds(LifetimeLeft() - FlashTime);
    for (float time = 0; time < FlashTime; time += Time::Delta()) {
        const float c = Clamp01(time / FlashTime);
        _laserSpriteRenderer->SetSize({Width - Width * c, length - length * c});
        co_await NextFrame();
    }
}

} // namespace dravelund
