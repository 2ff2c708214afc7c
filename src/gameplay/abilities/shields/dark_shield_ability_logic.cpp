/*
 * Gives the owner a timed invincibility and, for the same _duration, a black hole set as its
 * child. Execute does both in one go, then starts Tint on the owner's world. Tint is a coroutine
 * that outlives Execute, so it reads the fields of this logic later on and has to check again that
 * the owner lives.
 */
#include "gameplay/abilities/shields/dark_shield_ability_logic.h"

#include "core/ecs/clock/time_tracker.h"
#include "core/ecs/destruction/hierarchy.h"
#include "core/ecs/ref_component.h"
#include "core/events/globals.h"
#include "engine/content/fields.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/actors/projectiles/gravity_zones.h"
#include "gameplay/combat/effects/effect_components.h"
#include "kit/color/color_components.h"
#include "kit/lifetime/lifetime_components.h"
#include "kit/quads/quad_components.h"
#include "kit/vfx/vfx_events.h"

namespace dravelund {
namespace {

constexpr float TintTime = 1;

// A quad's sprite wins over that of a sprite renderer. The result is null when the owner has
// neither, or when the renderer reference is empty.
AssetRef<Sprite> ShownSprite(Entity entity) {
    if (const auto* quad = entity.TryGet<RenderQuad>()) return quad->Sprite;
    const auto* renderer = entity.TryGet<RefComponent<SpriteRenderer>>();
    return renderer && renderer->Reference ? renderer->Reference->GetSprite() : nullptr;
}

} // namespace

void DarkShieldAbilityLogic::Describe(Fields& fields) {
    BaseAbilityLogic::Describe(fields);
    fields("blackHoleProjectile", _blackHoleProjectile).Required();
    fields("size", _size).Positive();
    fields("duration", _duration).Positive();
    fields("colorChange", _colorChange);
}

void DarkShieldAbilityLogic::Execute(Entity owner, Targets) {
    if (owner.IsDead()) return;
    Globals<ApplyInvincibilityEffectEvent>::PublishDelayed(owner, {_duration});
    const auto setup = [this, owner](BlackHoleProjectileController& hole, Entity entity) {
        entity.Set(LifetimeComponent{_duration});
        SetParent(entity, owner);
        hole.Setup(_size);
    };
    const Vec2 centre = PositionOf(owner);
    _blackHoleProjectile->CreateProjectile<BlackHoleProjectileController>(owner, setup, centre, centre, 1, 0);
    Start(owner.World(), Tint(owner));
}

Routine DarkShieldAbilityLogic::Tint(Entity owner) const {
    // The color to return to comes from DefaultColorComponent, not from what is on screen, so a
    // second use during a tint still ends at the normal color.
    const Color normal = owner.Has<DefaultColorComponent>() ? owner.Get<DefaultColorComponent>().Color : Color::White;
    owner.Set(LerpColorComponent{.StartColor = normal, .TargetColor = _colorChange, .LerpTime = TintTime});
    co_await TimeTracker::WaitForSeconds(TintTime);
    // The owner may have died during the wait, and the rest sets components on it.
    if (owner.IsDead()) co_return;
    // With the default 10 seconds the delay is 10 - 1 = 9, counted from second 1. The way back
    // thus starts at second 10, as the duration runs out, and ends at second 11. The trail gets
    // the same 9 seconds.
    owner.Set(LerpColorComponent{
        .StartColor = _colorChange, .TargetColor = normal, .DelayTime = _duration - TintTime, .LerpTime = TintTime});
    Globals<CreateTrailEvent>::Publish(owner.World(), {owner, ShownSprite(owner), _duration - TintTime});
}

} // namespace dravelund
