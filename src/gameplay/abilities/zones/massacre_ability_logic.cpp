/*
 * Runs a timed frenzy on the owner: Massacre marks it, changes its speed and animations, creates
 * the damage zone and starts the looping sound, then waits and undoes its own changes. The zone
 * ends by its own lifetime and the sound by its own routine, so neither is cleaned up there. The
 * three share only the effect duration. The routines read this object's fields after waiting, so
 * it must outlive them.
 */
#include "gameplay/abilities/zones/massacre_ability_logic.h"

#include "core/ecs/clock/time_tracker.h"
#include "core/ecs/destruction/hierarchy.h"
#include "engine/base/time.h"
#include "engine/content/fields.h"
#include "engine/scene/template.h"
#include "gameplay/actors/projectiles/slaughterer_projectiles.h"
#include "gameplay/combat/projectiles/projectile_components.h"
#include "gameplay/combat/stats/stat_modifier.h"
#include "kit/animation/animation_components.h"
#include "kit/audio/audio_clip_data.h"
#include "kit/audio/audio_manager.h"
#include "kit/lifetime/lifetime_components.h"
#include "kit/view/overlay.h"
#include "kit/view/view_events.h"

namespace dravelund {

namespace {

// A play that was throttled, or has ended, is left alone: its emitter may serve another by now.
bool StillPlays(const Sound& sound) {
    return sound.IsPlaying() || sound.IsPaused();
}

} // namespace

void MassacreAbilityLogic::Describe(Fields& fields) {
    BaseAbilityLogic::Describe(fields);
    fields("effectDuration", _effectDuration).AtLeast(0);
    fields("damageTickRate", _damageTickRate).AtLeast(0);
    fields("radius", _radius).AtLeast(0);
    fields("characterSpeedModifier", _characterSpeedModifier);
    fields("bloodDotModifier", _bloodDotModifier);
    fields("showDurationBar", _showDurationBar);
    fields("sliderBarTemplate", _sliderBarTemplate).Required();
    fields("sliderBarColor", _sliderBarColor);
    fields("sliderBarOffset", _sliderBarOffset);
    fields("massacreProjectileData", _massacreProjectileData).Required();
    fields("massacreLoopAudio", _massacreLoopAudio);
    fields("massacreHitAudio", _massacreHitAudio);
}

Routine MassacreAbilityLogic::Massacre(Entity owner) {
    if (owner.IsDead() || owner.Has<ActiveMassacreAbilityTag>()) co_return;
    // Set before the first wait, so a second call during the frenzy leaves at the check above.
    owner.Get<ActiveMassacreAbilityTag>();
    // Kept for the whole routine, so that the revert uses the same modifier that was applied.
    const GenericStatModifier<SpeedComponent> speed(_characterSpeedModifier, StackingMethod::Additive);
    speed.Apply(owner);

    AssetRef<CharacterAnimations> ownAnimations;
    const auto* frenzied = owner.TryGet<MassacreAnimatorComponents>();
    auto* animator = owner.TryGet<CharacterAnimatorComponent>();
    // Swapped only when the owner has both components. The animations it had are kept here, and a
    // null reference later means there is nothing to put back.
    if (frenzied && animator) ownAnimations = std::exchange(animator->Animations, frenzied->Animations);

    CreateZone(owner);
    if (_showDurationBar)
        RequestDurationBar({.Owner = owner,
                            .Bar = _sliderBarTemplate,
                            .Duration = _effectDuration,
                            .Offset = _sliderBarOffset,
                            .Color = _sliderBarColor,
                            .Overlay = true});
    // Started as a routine of its own, so that the sound's fade does not hold back the end of the
    // frenzy.
    Start(owner.World(), PlayLoop(owner));

    // Counts the time that passes across each yield. With a duration of 1 and steps of 0.5 it
    // yields at 0, 0.5 and 1, and even a duration of zero yields once.
    for (float t = 0; t <= _effectDuration; t += Time::Delta())
        co_await TimeTracker::CoroutineYield();
    // The owner may have died during the wait, and then there is nothing left to restore.
    if (owner.IsDead()) co_return;
    speed.Revert(owner);
    if (ownAnimations)
        if (auto* own = owner.TryGet<CharacterAnimatorComponent>()) own->Animations = ownAnimations;
    owner.Del<ActiveMassacreAbilityTag>();
}

Entity MassacreAbilityLogic::CreateZone(Entity owner) {
    const Vec2 position = PositionOf(owner);
    const auto setup = [this](MassacreProjectile& zone, Entity) {
        zone.SetupParameters(_damageTickRate, _effectDuration, _radius);
    };
    // Created directly and announced only at the end, once its bleeding, parent, lifetime and hit
    // sound are in place.
    const Entity zone =
        _massacreProjectileData->CreateProjectile<MassacreProjectile>(owner, setup, position, position, 1, 1);
    zone.Set(ProjectileBloodDotEffectOnHitComponent{{_bloodDotModifier}});
    SetParent(zone, owner);
    zone.Set(LifetimeComponent{_effectDuration});
    zone.Set(HitAudioComponent{_massacreHitAudio});
    InvokeProjectileCreation(zone);
    return zone;
}

// Holds the play and not the emitter, which goes back to the pool as the play ends.
Routine MassacreAbilityLogic::PlayLoop(Entity owner) const {
    if (!_massacreLoopAudio) co_return;
    const Vec2 position = owner.IsAlive() ? PositionOf(owner) : Vec2();
    const Sound loop = AudioManager::PlayAudioClip(_massacreLoopAudio, nullptr, Vec3(position.x, position.y, 0));
    // Attached to the owner's scene object so that the sound moves with it. Without one, it stays
    // at the position given above.
    if (GameObject* scene = owner.IsAlive() ? SceneObjectOf(owner) : nullptr; scene && StillPlays(loop))
        loop.SetParent(*scene);
    co_await TimeTracker::WaitForSeconds(_effectDuration);
    // Checked after each wait, since the play may have ended meanwhile. With a duration of 10, the
    // stop comes after 10.25 seconds on the tracker's clock.
    if (!StillPlays(loop)) co_return;
    loop.FadeIn(LoopFadeDuration);
    co_await TimeTracker::WaitForSeconds(LoopFadeDuration);
    if (StillPlays(loop)) loop.Stop();
}

} // namespace dravelund
