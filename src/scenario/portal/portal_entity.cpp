/*
 * Runs the exit portal from the request to the hero's entry, and removes the arrival portal after
 * its time. The stage event only publishes a command to the scenario world. Once a portal object
 * exists, its setup arms the trigger and starts the opening routine; the trigger's callback starts
 * the shrinking routine, which ends by publishing HeroEnteredPortalEvent. Serve has to come before
 * the entry, because without the worlds both the drawing in and that report are skipped.
 */
#include "scenario/portal/portal_entity.h"

#include "core/ecs/clock/time_tracker.h"
#include "core/ecs/destruction/destruction_components.h"
#include "core/ecs/run_worlds.h"
#include "core/ecs/transforms/movement.h"
#include "core/ecs/transforms/transform_components.h"
#include "core/events/globals.h"
#include "engine/content/fields.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "gameplay/combat/stats/stat_components.h"
#include "gameplay/combat/triggers/rect_triggers.h"
#include "kit/animation/sheet_animator.h"
#include "kit/audio/audio_manager.h"
#include "kit/vfx/vfx_events.h"
#include "kit/view/entity_factory_extensions.h"
#include "scenario/scenario_events.h"

namespace dravelund {
namespace {

constexpr float IdleFadeDuration = 1;
constexpr float GlideDuration = 1; // As asked of the spline, which spends it on each of the two points.
constexpr float ShrinkDuration = 0.5f;
constexpr float PortalMouthHeight = 0.5f;

} // namespace

void PortalStageEvent::StartEvent() {
    AskForPortal(Run().Worlds);
}

void PortalStageEvent::AskForPortal(const RunWorlds& worlds) const {
    Globals<WaitForAllEnemiesToDieAndSpawnPortalCommand>::PublishDelayed(worlds.ScenarioWorld());
}

void PortalEntity::Describe(Fields& fields) {
    fields("rectTrigger", _rectTrigger).Required();
    fields("portalAnimator", _portalAnimator).Required();
    fields("appearAudio", _appearAudio);
    fields("idleAudio", _idleAudio);
    fields("closeAudio", _closeAudio);
}

void PortalEntity::SetupEntity(Entity entity) {
    // The portal passes itself along with the callback, and HandleHeroEnterTrigger later removes
    // the callback by the same pointer.
    _triggerEntity = _rectTrigger->GetTriggerRect(entity.World(), this, [this] { HandleHeroEnterTrigger(); });
    StartRoutine(PortalSetupCoroutine());
}

Routine PortalEntity::PortalSetupCoroutine() {
    if (_appearAudio) AudioManager::PlayAudioClip(_appearAudio);
    // Starting the animation also tells its length, so the idle sound, the idle animation and the
    // navigation arrow wait until the portal has fully appeared.
    co_await TimeTracker::WaitForSeconds(_portalAnimator->SetAnimationAndGetDuration(AppearAnimation));
    if (_idleAudio) _idleAudioSoundEmitter = AudioManager::PlayAudioClip(_idleAudio);
    _portalAnimator->SetAnimation(IdleAnimation);
    const Entity portal = GetEntity();
    Globals<CreateQuestNavigationArrowEvent>::Publish(portal.World(), {portal});
}

void PortalEntity::Serve(const RunWorlds& worlds) {
    _worlds = worlds;
}

void PortalEntity::HandleHeroEnterTrigger() {
    // The callback comes off first, so that stepping on the trigger again can't start a second
    // shrinking routine and report the entry twice.
    if (_triggerEntity.IsAlive() && _triggerEntity.Has<OnHeroEnterTriggerCallback>())
        _triggerEntity.Get<OnHeroEnterTriggerCallback>().RemoveCallback(this);
    StartRoutine(PortalShrinkCoroutine());
}

Routine PortalEntity::PortalShrinkCoroutine() {
    // The closing sound goes with the fade of the idle one: a portal with no idle sound playing
    // closes without it.
    if (_idleAudioSoundEmitter) {
        _idleAudioSoundEmitter.FadeInThenStop(IdleFadeDuration);
        if (_closeAudio) AudioManager::PlayAudioClip(_closeAudio);
    }
    if (const Entity hero = _worlds ? _worlds->Hero() : Entity(); hero.IsAlive()) {
        // With no speed of its own, the hero doesn't walk against the spline that carries it to
        // the portal.
        hero.Get<SpeedComponent>().SetRawValue(0);
        const Vec2 mouth = GetEntity().Get<PositionComponent>().Position() + Vec2{0, PortalMouthHeight};
        AddMoveSplineComponent(hero, {hero.Get<PositionComponent>().Position(), mouth}, GlideDuration);
        const float scale = hero.Get<ScaleComponent>().Scale();
        // The scale runs from its present value at time 0 down to nothing at 0.5, so the hero
        // vanishes while still gliding.
        AddScaleSplineComponent(hero, {scale, 0}, {0, ShrinkDuration});
    }
    co_await TimeTracker::WaitForSeconds(ShrinkDuration);
    // The waits follow one another: with a closing animation of 1 second, the entry is reported
    // 1.5 seconds after the hero stepped in.
    co_await TimeTracker::WaitForSeconds(_portalAnimator->SetAnimationAndGetDuration(DisappearAnimation));
    if (_worlds) Globals<HeroEnteredPortalEvent>::Publish(_worlds->ScenarioWorld());
}

void StartStagePortalEntity::Describe(Fields& fields) {
    fields("duration", _duration).AtLeast(0);
    fields("spriteRenderer", _spriteRenderer);
}

// The object goes with its entity, and its sprite takes the entity's colour.
void StartStagePortalEntity::SetupEntity(Entity entity) {
    _entity = entity;
    AddSceneObjectRef(entity, GetObject(), true);
    if (_spriteRenderer) AddSpriteRendererReferenceComponent(entity, *_spriteRenderer, _spriteRenderer->GetColor());
    StartRoutine(DestroyCoroutine());
}

Routine StartStagePortalEntity::DestroyCoroutine() {
    co_await WaitForSeconds(_duration);
    // Something else may have destroyed the entity during the wait, and then there is nothing left
    // to ask for.
    if (_entity.IsAlive()) Globals<DestroyEntityEvent>::PublishDelayed(_entity);
}

} // namespace dravelund
